#pragma once

#include "engine/base/Registry.h"
#include "engine/scene/Object.h"

namespace tumbra {

/// The one component of a type that lives across scenes.
template <class T>
class Survivor {
public:
    static Handle<T> Get() { return Single<Survivor>().instance_; }

    /// For `OnCreate`: keeps the first candidate's object, and destroys that of any later one.
    static bool Claim(T& candidate) {
        if (Get()) {
            candidate.Owner().DestroyNow();
            return false;
        }
        Single<Survivor>().instance_ = candidate;
        candidate.Owner().KeepAcrossScenes();
        return true;
    }

private:
    Handle<T> instance_;
};

}  // namespace tumbra
