#include "game/ads/AdsTypes.h"

#include "game/ads/BtnDebug.h"
#include "game/ads/DataMgr.h"
#include "game/ads/DataMgr_qor.h"
#include "game/ads/IsAdready.h"

void RegisterAdsTypes(engine::TypeRegistry& registry) {
    qor::RegisterDataMgr(registry);
    qor::RegisterDataMgr_qor(registry);
    RegisterBtnDebug(registry);
    qor::RegisterIsAdready(registry);
}
