/*
 * Builds an SdkConfig out of a JSON document plus command-line overrides, refusing whatever it
 * does not recognize. LoadSdkConfig reads the file, lets ApplySdkOverride edit the document for
 * each override in turn, and hands the result to ParseSdkConfig. Parsing goes through a Reader per
 * object: it writes a setting only when its key is present, so an absent key keeps the struct's
 * default. Failures leave as an SdkConfigError, so a caller gets a complete configuration or none.
 */
#include "sdk/SdkConfig.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "engine/core/SceneFile.h"
#include "sdk/JsonText.h"

namespace PublisherSdk {
namespace {

// A bad value (or override) is quoted in the error up to this many characters.
constexpr std::size_t kShownValueLimit = 120;

// Cuts by bytes: 120 characters pass unchanged, 121 become the first 120 plus "...".
std::string Shortened(std::string_view text) {
    return text.size() > kShownValueLimit ? std::string(text.substr(0, kShownValueLimit)) + "..."
                                          : std::string(text);
}

// Reads one object of the document, remembering its dotted key so every error can name it.
class Reader {
  public:
    // Keeps a reference to the object and a view of the source, so both must outlive the Reader.
    // Refusing a non-object here is what lets the other methods look up keys without checking
    // again.
    Reader(const engine::Value& object, std::string path, std::string_view source)
        : object_(object), path_(std::move(path)), source_(source) {
        if (!object_.isObject()) {
            Fail(path_.empty() ? "(document)" : path_, "must be an object", object_);
        }
    }

    // Being noreturn, it lets callers use the value after a failed check without an else or a
    // return.
    [[noreturn]] void Fail(std::string_view key, std::string_view problem,
                           const engine::Value& got) const {
        throw SdkConfigError(std::string(source_) + ": " + std::string(key) + ": " +
                             std::string(problem) + " (got " + Shortened(ToJsonText(got)) + ")");
    }

    std::string Key(std::string_view name) const {
        return path_.empty() ? std::string(name) : path_ + "." + std::string(name);
    }

    // Stops at the first key that is not in the list, in the object's own order, so one error
    // names one key.
    void AllowOnly(std::initializer_list<std::string_view> names) const {
        for (const auto& [name, value] : object_.asObject()) {
            if (std::ranges::find(names, name) == names.end()) {
                Fail(Key(name), "unknown key", value);
            }
        }
    }

    void Bool(std::string_view name, bool& out) const {
        if (const engine::Value* v = object_.Find(name)) {
            if (!v->isBool())
                Fail(Key(name), "must be true or false", *v);
            out = v->asBool();
        }
    }

    // A finite number of seconds from `min` up to a million (longer is a typo, not a setting).
    void Seconds(std::string_view name, float& out, float min = 0.0f) const {
        if (const engine::Value* v = object_.Find(name)) {
            // isNumber has to come first, since the other tests read the value as a number. The
            // finite test is needed for NaN, which would pass both range comparisons.
            if (!v->isNumber() || !std::isfinite(v->asNumber()) || v->asNumber() < min ||
                v->asNumber() > 1e6) {
                Fail(Key(name),
                     min > 0 ? "must be a number of seconds above 0, at most 1000000"
                             : "must be a number of seconds from 0 to 1000000",
                     *v);
            }
            out = static_cast<float>(v->asNumber());
        }
    }

    void Int(std::string_view name, int& out) const {
        if (const engine::Value* v = object_.Find(name)) {
            out = AsInt(Key(name), *v);
        }
    }

    int AsInt(std::string_view key, const engine::Value& v) const {
        // A whole number equals its own floor: 3.0 passes, 3.5 does not, and NaN fails because it
        // never equals itself. The range check keeps the cast below within a 32-bit int and also
        // stops infinities.
        if (!v.isNumber() || v.asNumber() != std::floor(v.asNumber()) || v.asNumber() < -1e9 ||
            v.asNumber() > 1e9) {
            Fail(key, "must be a whole number from -1000000000 to 1000000000", v);
        }
        return static_cast<int>(v.asNumber());
    }

    // One of the enumeration's names (engine::EnumNames), or a failure that lists them all.
    template <engine::NamedEnum E>
    void Choice(std::string_view name, E& out) const {
        const engine::Value* v = object_.Find(name);
        if (!v)
            return;
        // A value that is not a string becomes nullopt, so it ends in the same error as an unknown
        // name.
        if (const auto value =
                v->isString() ? engine::EnumValueOf<E>(v->asString()) : std::nullopt) {
            out = *value;
            return;
        }
        Fail(Key(name), "must be one of " + engine::EnumNameList<E>(), *v);
    }

    const engine::Value* Find(std::string_view name) const { return object_.Find(name); }
    const engine::Value& object() const { return object_; }
    std::string_view source() const { return source_; }

  private:
    const engine::Value& object_;
    std::string path_;
    std::string_view source_;
};

void ReadReady(const Reader& r, PlacementConfig& p) {
    const engine::Value* v = r.Find("ready");
    if (!v)
        return;
    if (v->isString() && v->asString() == "always") {
        p.ready = ReadyMode::Always;
    } else if (v->isString() && v->asString() == "never") {
        p.ready = ReadyMode::Never;
    } else if (v->isNumber()) {
        // Reads the same key again through Seconds for its range check, so "ready": 12 gives a
        // fillDelay of 12, while -1 throws before the mode is set. Zero is accepted and still
        // selects AfterDelay.
        r.Seconds("ready", p.fillDelay);
        p.ready = ReadyMode::AfterDelay;
    } else {
        r.Fail(r.Key("ready"), "must be \"always\", \"never\" or a fill delay in seconds", *v);
    }
}

void ReadLevels(const Reader& r, PlacementConfig& p) {
    const engine::Value* v = r.Find("levels");
    if (!v)
        return;
    // "none" leaves allLevels false with an empty list, the same state as [], and OpensInLevel
    // then refuses every level.
    if (v->isString() && (v->asString() == "all" || v->asString() == "none")) {
        p.allLevels = v->asString() == "all";
        p.levels.clear();
    } else if (v->isArray()) {
        p.allLevels = false;
        for (const engine::Value& level : v->asArray()) {
            p.levels.push_back(r.AsInt(r.Key("levels"), level));
        }
    } else {
        r.Fail(r.Key("levels"), "must be \"all\", \"none\" or a list of level numbers", *v);
    }
}

// The order of reads matters: the kind picks the default length, and the final length picks the
// default for closeAfter.
PlacementConfig ReadPlacement(const std::string& name, const engine::Value& value,
                              std::string_view source) {
    const Reader r(value, "placements." + name, source);
    r.AllowOnly(
        {"kind", "ready", "seconds", "ending", "closeAfter", "answerDelay", "position", "levels"});
    PlacementConfig p;
    p.name = name;
    // Choice accepts an absent key silently, so the one required key is checked by hand, with an
    // empty Value as there is nothing to quote.
    if (!r.Find("kind")) {
        r.Fail(r.Key("kind"), "is required", engine::Value());
    }
    r.Choice("kind", p.kind);
    // Replaces the struct's default of 5 before "seconds" is read, so a length given in the
    // document still wins.
    if (p.kind == PlacementKind::RewardedVideo) {
        p.seconds = 15.0f;
    }
    ReadReady(r, p);
    // The small minimum is how zero gets refused, and it also selects the "above 0" wording in
    // Seconds.
    r.Seconds("seconds", p.seconds, 0.001f);
    r.Choice("ending", p.ending);
    // Half of the length just read, unless the document says otherwise: a rewarded video without
    // "seconds" gets 7.5, one with 20 gets 10.
    p.closeAfter = p.seconds / 2.0f;
    r.Seconds("closeAfter", p.closeAfter);
    r.Seconds("answerDelay", p.answerDelay);
    r.Choice("position", p.position);
    ReadLevels(r, p);
    return p;
}

void ReadPacing(const engine::Value& value, std::string_view source, PacingConfig& pacing) {
    const Reader r(value, "pacing", source);
    r.AllowOnly({"firstLevel", "minSeconds", "afterRewardedSeconds"});
    r.Int("firstLevel", pacing.firstLevel);
    r.Seconds("minSeconds", pacing.minSeconds);
    r.Seconds("afterRewardedSeconds", pacing.afterRewardedSeconds);
}

}  // namespace

bool PlacementConfig::OpensInLevel(int level) const {
    return allLevels || std::ranges::find(levels, level) != levels.end();
}

// Returns a pointer into the placements vector, or null for an unknown name. Adding placements or
// destroying the config invalidates it.
const PlacementConfig* SdkConfig::Find(std::string_view placement) const {
    const auto it = std::ranges::find(placements, placement, &PlacementConfig::name);
    return it == placements.end() ? nullptr : &*it;
}

SdkConfig ParseSdkConfig(const engine::Value& document, std::string_view source) {
    const Reader r(document, "", source);
    r.AllowOnly({"channel", "exitDialog", "iconPushItem", "toastSeconds", "pageSeconds",
                 "exitDialogPolicy", "exitDialogSeconds", "pacing", "mediationInterstitial",
                 "placements"});
    SdkConfig config;
    // Null and an absent key both leave the optional empty, whereas an empty text is stored as a
    // channel.
    if (const engine::Value* channel = r.Find("channel")) {
        if (channel->isString()) {
            config.channel = channel->asString();
        } else if (!channel->isNull()) {
            r.Fail("channel", "must be a text or null", *channel);
        }
    }
    r.Bool("exitDialog", config.exitDialog);
    r.Bool("iconPushItem", config.iconPushItem);
    r.Seconds("toastSeconds", config.toastSeconds, 0.001f);
    r.Seconds("pageSeconds", config.pageSeconds);
    r.Choice("exitDialogPolicy", config.exitDialogPolicy);
    r.Seconds("exitDialogSeconds", config.exitDialogSeconds);
    if (const engine::Value* pacing = r.Find("pacing")) {
        ReadPacing(*pacing, source, config.pacing);
    }
    if (const engine::Value* name = r.Find("mediationInterstitial")) {
        if (!name->isString() || name->asString().empty()) {
            r.Fail("mediationInterstitial", "must be a placement name", *name);
        }
        config.mediationInterstitial = name->asString();
    }
    if (const engine::Value* placements = r.Find("placements")) {
        // Built for its constructor's object check, which must pass before asObject is called
        // below.
        const Reader list(*placements, "placements", source);
        for (const auto& [name, value] : placements->asObject()) {
            if (name.empty()) {
                list.Fail("placements", "a placement needs a name", value);
            }
            config.placements.push_back(ReadPlacement(name, value, source));
        }
    }
    // Runs after the placements are read because it looks the name up among them. A name without a
    // placement is accepted, which lets the default name stand in a document that defines none;
    // only a placement of another kind is refused.
    if (const PlacementConfig* mediation = config.Find(config.mediationInterstitial);
        mediation && mediation->kind != PlacementKind::Interstitial) {
        r.Fail("mediationInterstitial", "must name an interstitial placement",
               engine::Value(config.mediationInterstitial));
    }
    return config;
}

void ApplySdkOverride(engine::Value& document, std::string_view keyValue) {
    const std::string where = "--sdk " + Shortened(keyValue);
    // Splits at the first '=', so the value may contain more of them. An empty key is refused, an
    // empty value is not.
    const std::size_t equals = keyValue.find('=');
    if (equals == std::string_view::npos || equals == 0) {
        throw SdkConfigError(where + ": expected KEY=VALUE");
    }
    const std::string_view key = keyValue.substr(0, equals);
    // Each part is one level of objects in the document: an unbounded key nests without bound.
    if (key.size() > kMaxOverrideKeyLength) {
        throw SdkConfigError(where + ": the key has " + std::to_string(key.size()) +
                             " characters, at most " + std::to_string(kMaxOverrideKeyLength));
    }
    // Parts are dots plus one: "placements.dj_mfzs.ending" has two dots and three parts.
    if (const auto parts = std::ranges::count(key, '.') + 1; parts > kMaxOverrideKeyParts) {
        throw SdkConfigError(where + ": the key has " + std::to_string(parts) +
                             " dotted parts, at most " + std::to_string(kMaxOverrideKeyParts));
    }
    const std::string_view text = keyValue.substr(equals + 1);
    engine::Value value;
    try {
        // toastSeconds=4 becomes a number and channel=null a null, while ending=closedEarly is not
        // JSON and becomes text. A text that looks like a number needs its quotes: channel="123".
        value = engine::ParseJson(text, "value");
    } catch (const engine::SceneError&) {
        value = engine::Value(std::string(text));
    }
    if (!document.isObject() && !document.isNull()) {
        throw SdkConfigError(where + ": the configuration is not an object");
    }
    engine::Value* node = &document;
    std::size_t start = 0;
    // Walks down one object per part. For "pacing.minSeconds" the first pass finds the dot at 6,
    // steps into "pacing" and sets start to 7; the second finds no dot and sets "minSeconds"
    // there.
    while (true) {
        const std::size_t dot = key.find('.', start);
        const std::string part(
            key.substr(start, dot == std::string_view::npos ? key.npos : dot - start));
        if (part.empty()) {
            throw SdkConfigError(where + ": empty part in key '" + std::string(key) + "'");
        }
        if (dot == std::string_view::npos) {
            node->Set(part, std::move(value));
            return;
        }
        // A missing object is created on the way, but an existing value of another type is refused
        // instead of being overwritten.
        engine::Value* next = node->Find(part);
        if (!next) {
            next = &node->Set(part, engine::Value::MakeObject());
        } else if (!next->isObject()) {
            throw SdkConfigError(where + ": '" + std::string(key.substr(0, dot)) +
                                 "' is not an object (got " + ToJsonText(*next) + ")");
        }
        node = next;
        start = dot + 1;
    }
}

// Overrides apply in order, so the last one for a key wins. An empty path starts from an empty
// object, which yields the defaults.
SdkConfig LoadSdkConfig(const std::string& path, const std::vector<std::string>& overrides) {
    engine::Value document = engine::Value::MakeObject();
    if (!path.empty()) {
        try {
            document = engine::ReadJsonFile(path);
        } catch (const engine::SceneError& e) {
            // Rethrown as SdkConfigError so that callers handle a single error type.
            throw SdkConfigError(e.what());
        }
    }
    std::string source = path.empty() ? "SDK settings" : path;
    // Must precede the overrides: ApplySdkOverride accepts a null document, so a file holding just
    // null would otherwise go unreported.
    if (!document.isObject()) {
        return ParseSdkConfig(document, source);  // reports the document's kind
    }
    for (const std::string& keyValue : overrides) {
        ApplySdkOverride(document, keyValue);
    }
    if (!overrides.empty()) {
        source += " with --sdk overrides";
    }
    return ParseSdkConfig(document, source);
}

}  // namespace PublisherSdk
