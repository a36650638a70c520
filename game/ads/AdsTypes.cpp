/*
 * Runs the registration function of each ad component once on the registry passed in. Some of
 * these functions live in namespace qor and others in the global namespace, which is why only part
 * of the calls are qualified. A new ad component needs its call added here.
 */
#include "game/ads/AdsTypes.h"

#include "game/ads/ADReadyBtnList.h"
#include "game/ads/AdYuans.h"
#include "game/ads/BindPush.h"
#include "game/ads/BtnDebug.h"
#include "game/ads/CheckAdYuans.h"
#include "game/ads/DataMgr.h"
#include "game/ads/DelayShowBtn.h"
#include "game/ads/Guide.h"
#include "game/ads/IsAdready.h"
#include "game/ads/OnlyCloseLoadmsg.h"
#include "game/ads/ResultPanel.h"
#include "game/ads/VideoScr.h"

void RegisterAdsTypes(engine::TypeRegistry& registry) {
    qor::RegisterDataMgr(registry);
    RegisterBtnDebug(registry);
    qor::RegisterIsAdready(registry);
    qor::RegisterAdYuans(registry);
    RegisterCheckAdYuans(registry);
    RegisterADReadyBtnList(registry);
    qor::RegisterDelayShowBtn(registry);
    qor::RegisterBindPush(registry);
    RegisterVideoScr(registry);
    RegisterGuide(registry);
    RegisterOnlyCloseLoadmsg(registry);
    qor::RegisterResultPanel(registry);
}
