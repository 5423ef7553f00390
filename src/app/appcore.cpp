#include "app/appcore.h"

#include "screens/sceneregistry.h"

namespace sw {

AppCore::AppCore(Runtime& rt, NativeHost& host, const Directories& dirs)
    : effects(rt), core(host, effects, dirs), app{rt, core.ctx} {
    registerScenes(rt.scenes(), app);
}

}  // namespace sw
