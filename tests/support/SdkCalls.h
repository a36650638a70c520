#pragma once
// The SDK journal as one text per call, for exact comparisons in game tests:
//   SdkAds.openAd ["dj_mfzs","callback"]
//   SdkAds.isAdReady ["dj_mfzs"] -> true
//   callback.openAd ["dj_mfzs",1] -> "Success"
#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/JsonText.h"
#include "sdk/SdkBackend.h"

namespace testing_support {

// The calls of the listed facets (all of them when none is listed), in order; the records of
// the ads that came on screen only when their facet is listed.
inline std::vector<std::string> SdkCalls(std::initializer_list<std::string_view> facets = {}) {
    std::vector<std::string> out;
    for (const auto& entry : PublisherSdk::SdkBackend::Instance().journal().entries()) {
        const bool listed = facets.size() == 0
                                ? entry.facet != PublisherSdk::SdkJournal::kShown
                                : std::ranges::find(facets, entry.facet) != facets.end();
        if (!listed) {
            continue;
        }
        std::string text =
            entry.facet + "." + entry.call + " " + PublisherSdk::ToJsonText(entry.args);
        if (!entry.result.isNull()) {
            text += " -> " + PublisherSdk::ToJsonText(entry.result);
        }
        out.push_back(std::move(text));
    }
    return out;
}

}  // namespace testing_support
