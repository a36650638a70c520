/*
 * Holds the fixed ad texts and art colours as compile-time arrays, one per placement kind, and
 * picks among them by hashing the placement's name. StockFor maps a kind to its array, and both
 * the lookup and the text collection go through it, so a creative added to an array reaches both.
 * The arrays are constant, so references handed out stay valid for the whole run.
 */
#include "sdk/AdCreative.h"

#include <array>
#include <span>

namespace PublisherSdk {
namespace {

constexpr std::array kBanners = {
    AdCreative{"果园消消乐", "三消闯关，越玩越上头", "青橙游戏", "立即下载", 0xff7a59, 0xffc94d},
    AdCreative{"指尖台球", "一杆清台，好友实时对战", "蓝鲸互娱", "免费下载", 0x2e9bff, 0x33d6a6},
    AdCreative{"猫咪小镇", "收集萌猫，打造你的小镇", "暖阳工作室", "立即下载", 0xf58ab4, 0xffd27a},
};
constexpr std::array kInterstitials = {
    AdCreative{"王牌赛车手", "漂移过弯，百款赛车任你开", "疾风游戏", "立即下载", 0x3b2fd9,
               0xff4f6d},
    AdCreative{"深海探险", "潜入海底，寻找失落的宝藏", "海豚互动", "免费下载", 0x0b6fb8, 0x29e0d0},
};
constexpr std::array kVideos = {
    AdCreative{"勇者塔防", "布阵守城，百种英雄随心搭配", "星火游戏", "免费下载", 0x5b2bd6,
               0xffa63d},
    AdCreative{"疯狂跳跳球", "一指操作，挑战无尽关卡", "弹弹乐工作室", "立即下载", 0xff5e62,
               0x6a8cff},
};
constexpr std::array kNatives = {
    AdCreative{"每日签到领金币", "走路也能赚零花", "橙子读书", "查看详情", 0xffa23d, 0xff5f6d},
    AdCreative{"今日菜谱推荐", "十分钟搞定一桌好菜", "好食光", "去看看", 0x52c77a, 0xf7d94c},
    AdCreative{"周末去哪儿玩", "附近好去处一键查看", "出游记", "查看详情", 0x36a3f7, 0x8e7bff},
};

std::span<const AdCreative> StockFor(PlacementKind kind) {
    switch (kind) {
        case PlacementKind::Banner:
            return kBanners;
        case PlacementKind::Interstitial:
            return kInterstitials;
        case PlacementKind::RewardedVideo:
            return kVideos;
        case PlacementKind::Native:
            return kNatives;
    }
    // Reached when kind matches none of the cases above; the banners stand in, so the span is
    // never empty.
    return kBanners;
}

// FNV-1a: the same placement picks the same creative on every machine and every run.
std::uint32_t NameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (const char c : name) {
        // The cast keeps bytes from 0x80 up from being sign-extended where char is signed, which
        // would make the hash differ between platforms.
        h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    return h;
}

}  // namespace

const AdCreative& CreativeFor(PlacementKind kind, std::string_view placement) {
    const std::span<const AdCreative> stock = StockFor(kind);
    // The modulus needs a non-empty stock. Changing an array's length can move placements to other
    // creatives: a hash of 7 gives index 1 of three but index 3 of four.
    return stock[NameHash(placement) % stock.size()];
}

std::string AllCreativeTexts() {
    std::string out;
    // The kinds are written out, so a new kind must be added here too or its characters will be
    // missing from the result.
    for (const PlacementKind kind : {PlacementKind::Banner, PlacementKind::Interstitial,
                                     PlacementKind::RewardedVideo, PlacementKind::Native}) {
        for (const AdCreative& c : StockFor(kind)) {
            for (const std::string_view text : {c.title, c.line, c.advertiser, c.action}) {
                out += text;
            }
        }
    }
    return out;
}

}  // namespace PublisherSdk
