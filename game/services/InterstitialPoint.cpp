/*
 * Reports each trigger before checking for an advertisement, so triggers with nothing ready are
 * counted too, followed by a fail event.
 */
#include "game/services/InterstitialPoint.h"

#include "game/services/AdMgr.h"
#include "game/services/EventMgr.h"

namespace hushvale {

void InterstitialPoint::Reach(AdInsertSceneName placement) {
    EventMgr::SendUserTriggerInsert(placement);
    if (AdMgr::IsCanShowInterstitialAD()) {
        AdMgr::ShowInterstitialAD({});
    } else {
        EventMgr::SendUserTriggerInsertFail(placement);
    }
}

}  // namespace hushvale
