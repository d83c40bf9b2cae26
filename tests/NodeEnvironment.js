// The unit tests run as wasm under node see the real environment (PAIRLINK_DATA_DIR and the
// like), as the native tests do.
Module.preRun = Module.preRun || [];
Module.preRun.push(function() {
  for (var name in process.env) ENV[name] = process.env[name];
});
