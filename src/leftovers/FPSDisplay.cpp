#include "leftovers/FPSDisplay.h"

#include <cstdio>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace pairlink {

void FPSDisplay::Start() { fpstxt = GetComponent<pl::Text>(); }

void FPSDisplay::Update() {
    // Real frame time: a paused game still draws frames at the same rate.
    deltaTime += (pl::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
}

void FPSDisplay::OnGUI() {
    pl::Text* t = fpstxt.get();
    if (!t) return;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.1f ms (%.0f fps)", deltaTime * 1000.0, 1.0 / deltaTime);
    t->text = buf;
}

}  // namespace pairlink
