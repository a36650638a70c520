/*
 * Passes one registry to each framework component's own register function; a new component needs
 * its call added here to be included.
 */
#include "game/framework/FrameworkTypes.h"

#include "game/framework/DataMgr_qor.h"
#include "game/framework/DontDstroySp.h"
#include "game/framework/FPSTool.h"
#include "game/framework/ObjSp.h"
#include "game/framework/SaveManager.h"

void RegisterFrameworkTypes(engine::TypeRegistry& registry) {
    RegisterDontDstroySp(registry);
    RegisterObjSp(registry);
    RegisterFPSTool(registry);
    RegisterSaveManager(registry);
    qor::RegisterDataMgr_qor(registry);
}
