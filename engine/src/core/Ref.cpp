// Reference counts and the autorelease pool.
#include <engine/Ref.h>

#include <algorithm>
#include <cassert>

namespace engine {

// Deletes an object when its last reference goes, either at once or when the pool drains.
void Ref::release() {
    assert(refs_ > 0);
    if (--refs_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::instance().add(this);
    return this;
}

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::drain() {
    std::vector<Ref*> pending;
    // Emptying the pool first means objects autoreleased by a destructor in this loop wait for the
    // next drain.
    pending.swap(objects_);
    for (Ref* object : pending) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
