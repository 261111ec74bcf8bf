/*
 * Adds timed returns to the prefab pool: GetObjectForType takes an object and starts a routine
 * that hands it back through PoolObject after the delay.
 */
#include "game/util/ObjectPool.h"

#include "game/util/PoolTicket.h"

namespace taptail {

ObjectPool::ObjectPool() : PrefabPool("ObjectPool", false) {}

void ObjectPool::Awake() {
    instance_ = this;
}

engine::GameObject* ObjectPool::GetObjectForType(const std::string& objectType, bool onlyPooled,
                                                 float time) {
    engine::GameObject* object = TakeObject(objectType, onlyPooled);
    // Any negative time (or NaN) means no automatic return.
    if (object && time >= 0)
        StartRoutine(ReturnAfter(object, object->GetComponent<PoolTicket>()->handouts, time));
    return object;
}

engine::Routine ObjectPool::ReturnAfter(engine::Ref<engine::GameObject> object, unsigned handout,
                                        float seconds) {
    co_await engine::WaitForSecondsRealtime{seconds};
    engine::GameObject* target = object.Get();
    if (!target) co_return;
    const PoolTicket* ticket = target->GetComponent<PoolTicket>();
    // An object taken as handout 1, returned early and taken again as 2 fails this test for the
    // first timer and stays out; only a timer of handout 2 may return it.
    if (ticket && !ticket->idle && ticket->handouts == handout) PoolObject(*target);
}

}  // namespace taptail
