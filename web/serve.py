#!/usr/bin/env python3
"""Serves the built web page on 127.0.0.1 only, as a web host would: each file in the
brotli or gzip copy the browser accepts, with the right types, and no caching by the
browser's HTTP cache (the service worker keeps the build for offline play).
usage: serve.py SITE_DIR [PORT]   (PORT 0 picks a free one; the address is printed)"""
import http.server
import os
import sys

TYPES = {".wasm": "application/wasm", ".js": "text/javascript", ".data": "application/octet-stream",
         ".html": "text/html; charset=utf-8", ".webmanifest": "application/manifest+json", ".png": "image/png",
         ".txt": "text/plain; charset=utf-8"}


class Handler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *args):
        pass

    def do_GET(self):
        path = self.path.split("?", 1)[0].split("#", 1)[0]
        if path.endswith("/"):
            path += "index.html"
        local = os.path.realpath(os.path.join(self.directory, path.lstrip("/")))
        if not local.startswith(os.path.realpath(self.directory) + os.sep) or not os.path.isfile(local):
            self.send_error(404)
            return
        accepted = self.headers.get("Accept-Encoding", "")
        body_path, encoding = local, None
        for enc, ext in (("br", ".br"), ("gzip", ".gz")):
            if enc in accepted and os.path.isfile(local + ext):
                body_path, encoding = local + ext, enc
                break
        with open(body_path, "rb") as f:
            body = f.read()
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(local)[1], "application/octet-stream"))
        if encoding:
            self.send_header("Content-Encoding", encoding)
        self.send_header("Content-Length", str(len(body)))
        self.send_header("Cache-Control", "no-cache")
        self.end_headers()
        self.wfile.write(body)


def main():
    site = sys.argv[1]
    port = int(sys.argv[2]) if len(sys.argv) > 2 else 8080
    handler = lambda *a, **k: Handler(*a, directory=site, **k)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    print(f"pairlink is served at http://127.0.0.1:{server.server_address[1]}/", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
