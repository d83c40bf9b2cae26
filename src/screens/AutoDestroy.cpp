#include "screens/AutoDestroy.h"

#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"

namespace pairlink {
namespace {

// The clock of one scheduled destruction. It lives on an object of its own at the top of the
// scene, so that deactivating the doomed object does not stop it.
class DestroyTimer : public pl::Component {
public:
    pl::Ref<pl::GameObject> target;
    double due = 0;

    void Update() override {
        pl::GameObject* t = target.get();
        if (t && pl::Time::time() < due) return;
        if (t) t->scene()->Destroy(t);
        gameObject()->scene()->Destroy(gameObject());
    }
};

}  // namespace

void AutoDestroy::Awake() {
    pl::GameObject* self = gameObject();
    auto* timer = self->scene()->CreateObject(self->name + " (destroy timer)")->AddComponent<DestroyTimer>();
    timer->target = self;
    timer->due = pl::Time::time() + destroyAfterTime;
}

}  // namespace pairlink
