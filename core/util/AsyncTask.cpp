/*
 * Makes the owner survive scene changes from the component's creation on.
 */
#include "core/util/AsyncTask.h"

#include "engine/scene/Describer.h"

namespace tumbra {

TUMBRA_COMPONENT(AsyncTask);

void AsyncTask::OnCreate() {
    Owner().KeepAcrossScenes();
}

}  // namespace tumbra
