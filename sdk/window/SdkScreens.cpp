/*
 * Draws the simulated SDK's ads, toasts, pages and exit dialog as borderless ImGui windows, once
 * per call of the overlay that InstallSdkScreens registers. DrawScreens reads the state from
 * SdkBackend and hands each item to a drawing function, which opens its window with BeginView,
 * paints into the draw list and closes it with ImGui::End. Clicks on the close and dialog buttons
 * go straight back to the backend. BeginView also records each window in a shared list, and
 * LayerViews uses that list at the end to fix the stacking, so the order of drawing calls is the
 * layering order.
 */
#include "sdk/window/SdkScreens.h"

#include <imgui.h>
#include <imgui_internal.h>  // ImGuiWindow, BringWindowToDisplayBack

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ProcessState.h"
#include "engine/core/Text.h"
#include "engine/core/Time.h"
#include "engine/render/RenderSystem.h"
#include "sdk/AdCreative.h"
#include "sdk/AdLayout.h"
#include "sdk/SdkBackend.h"

namespace PublisherSdk {
namespace {

using engine::UiSpace;

// The views paint their own backgrounds and sit where the backend's state puts them, so ImGui must
// not decorate them, let a drag move them or store their positions in its settings file.
constexpr ImGuiWindowFlags kViewFlags =
    ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings |
    ImGuiWindowFlags_NoNav | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollWithMouse;

const ImU32 kWhite = IM_COL32(255, 255, 255, 255);
const ImU32 kInk = IM_COL32(40, 44, 60, 255);
const ImU32 kMuted = IM_COL32(120, 126, 140, 255);
const ImU32 kAccent = IM_COL32(255, 122, 48, 255);

// Sizes scale with the picture: one unit is a point of the 540 x 960 default picture fitted into
// it, so a landscape picture gets ads of a phone's size, not ones stretched to its width.
struct Layout {
    ImVec2 origin;
    ImVec2 size;
    float unit;

    // The smaller of the two ratios wins, so a 540 x 960 layout fits whole. A 1920 x 1080 picture
    // gives min(3.56, 1.125) = 1.125, and a 20-unit radius becomes 22.5 points.
    explicit Layout(const UiSpace& space)
        : origin(space.origin().x, space.origin().y),
          size(space.size().x, space.size().y),
          unit(std::min(space.size().x / 540.0f, space.size().y / 960.0f)) {}
    float operator()(float units) const { return units * unit; }
};

// The views of this frame in the order they were opened, which is their layering order.
struct ViewOrder {
    std::vector<ImGuiWindow*> views;
};

// BeginView appends to this list and LayerViews reads and empties it, so both must get the same
// object by reference.
std::vector<ImGuiWindow*>& Views() {
    return engine::ProcessState::Get<ViewOrder>().views;
}

// Opens a borderless view over [min, max]; the caller draws into its draw list.
bool BeginView(const char* id, ImVec2 min, ImVec2 max, ImGuiWindowFlags extra = 0) {
    // Position and size apply to the next Begin, so they have to be set before it, and again in
    // every frame because the picture may change size.
    ImGui::SetNextWindowPos(min);
    ImGui::SetNextWindowSize(ImVec2(max.x - min.x, max.y - min.y));
    const bool open = ImGui::Begin(id, nullptr, kViewFlags | extra);
    // Recorded even when Begin returns false, since the window exists all the same. Callers must
    // call ImGui::End in both cases, which is why each End stands outside the if.
    Views().push_back(ImGui::GetCurrentWindow());
    return open;
}

// Lays the views at the back of ImGui's windows in the order they were opened, under every
// other overlay (the developer's). This moves no focus: focusing a view in every frame would
// drop the press a player began on another one, and the release would click nothing.
void LayerViews() {
    // Each call puts a window behind all others, so the walk runs from the last opened to the
    // first. With native, banner and toast opened in that order, the toast goes back first, then
    // the banner behind it, then the native ad behind both.
    for (auto it = Views().rbegin(); it != Views().rend(); ++it) {
        ImGui::BringWindowToDisplayBack(*it);
    }
    // The next frame records its views anew; without this the list would grow and keep windows
    // that are no longer drawn.
    Views().clear();
}

void Centered(ImDrawList& list, float size, ImVec2 centre, ImU32 colour, const std::string& text) {
    ImFont* font = ImGui::GetFont();
    // No width limit and no wrapping: the text is measured as it will be drawn, then moved left
    // and up by half its extent.
    const ImVec2 extent = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.c_str());
    list.AddText(font, size, ImVec2(centre.x - extent.x * 0.5f, centre.y - extent.y * 0.5f), colour,
                 text.c_str());
}

// The little "广告" mark every ad carries.
void AdBadge(ImDrawList& list, const Layout& u, ImVec2 at) {
    const ImVec2 end(at.x + u(44), at.y + u(22));
    list.AddRectFilled(at, end, IM_COL32(0, 0, 0, 110), u(6));
    Centered(list, u(15), ImVec2((at.x + end.x) * 0.5f, (at.y + end.y) * 0.5f), kWhite, "广告");
}

// A round button with a cross; true when clicked.
bool CloseButton(const char* id, ImDrawList& list, const Layout& u, ImVec2 centre) {
    const float r = u(20);
    ImGui::SetCursorScreenPos(ImVec2(centre.x - r, centre.y - r));
    // InvisibleButton takes its place from the cursor set just before and reports a click on
    // release. Its area is the square around the circle, so the corners outside the circle count
    // too.
    const bool clicked = ImGui::InvisibleButton(id, ImVec2(2 * r, 2 * r));
    // IsItemActive and IsItemHovered speak of the last item submitted, so they must follow the
    // button with no other item between.
    const int alpha = ImGui::IsItemActive() ? 220 : ImGui::IsItemHovered() ? 180 : 140;
    list.AddCircleFilled(centre, r, IM_COL32(0, 0, 0, alpha));
    const float a = r * 0.4f;
    list.AddLine(ImVec2(centre.x - a, centre.y - a), ImVec2(centre.x + a, centre.y + a), kWhite,
                 u(3));
    list.AddLine(ImVec2(centre.x - a, centre.y + a), ImVec2(centre.x + a, centre.y - a), kWhite,
                 u(3));
    return clicked;
}

// A pill-shaped text button; true when clicked.
bool PillButton(const char* id, const char* label, ImDrawList& list, const Layout& u, ImVec2 min,
                ImVec2 max, ImU32 fill, ImU32 ink) {
    ImGui::SetCursorScreenPos(min);
    const bool clicked = ImGui::InvisibleButton(id, ImVec2(max.x - min.x, max.y - min.y));
    const float shade = ImGui::IsItemActive() ? 0.8f : ImGui::IsItemHovered() ? 0.92f : 1.0f;
    // The fill is darkened in float form so that only red, green and blue shrink: at 0.8 a channel
    // of 255 becomes 204, while the alpha stays as given.
    ImVec4 c = ImGui::ColorConvertU32ToFloat4(fill);
    const ImU32 colour =
        ImGui::ColorConvertFloat4ToU32(ImVec4(c.x * shade, c.y * shade, c.z * shade, c.w));
    // A corner radius of half the height turns both ends into half circles.
    list.AddRectFilled(min, max, colour, (max.y - min.y) * 0.5f);
    Centered(list, u(22), ImVec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f), ink, label);
    return clicked;
}

// Takes a colour packed as 0xRRGGBB and repacks it in ImGui's own channel order: 0xFF7A30 becomes
// red 255, green 122, blue 48.
ImU32 Rgb(std::uint32_t rgb, int alpha = 255) {
    return IM_COL32((rgb >> 16) & 0xff, (rgb >> 8) & 0xff, rgb & 0xff, alpha);
}

// The creative's art: its two colours across the area, with soft bands that drift with time.
void Art(ImDrawList& list, ImVec2 min, ImVec2 max, const AdCreative& ad, float seconds) {
    // The corners go clockwise from the top left, so the first colour fills the top edge and the
    // second the bottom, blending downwards.
    list.AddRectFilledMultiColor(min, max, Rgb(ad.from), Rgb(ad.from), Rgb(ad.to), Rgb(ad.to));
    // The slanted bands start and end outside the area, so they are clipped to it, and to whatever
    // clip already applies.
    list.PushClipRect(min, max, true);
    const float band = (max.x - min.x) * 0.18f;
    // The bands move 0.6 of a band width per second. Wrapping at two widths, the distance between
    // neighbouring bands, makes the jump back invisible, because each band lands where another one
    // was.
    const float shift = std::fmod(seconds * band * 0.6f, band * 2.0f);
    // A band's top lies one area height to the right of its foot, so the first foot starts that
    // far left of the area, plus one spare step, to leave no gap at the left edge while the bands
    // shift.
    for (float x = min.x - (max.y - min.y) - band * 2.0f + shift; x < max.x; x += band * 2.0f) {
        list.AddQuadFilled(ImVec2(x, max.y), ImVec2(x + band, max.y),
                           ImVec2(x + band + (max.y - min.y), min.y),
                           ImVec2(x + (max.y - min.y), min.y), IM_COL32(255, 255, 255, 28));
    }
    list.PopClipRect();
}

// The advertiser's app icon: a rounded square of its colours with the title's first character.
void Icon(ImDrawList& list, ImVec2 min, float side, const AdCreative& ad) {
    const ImVec2 max(min.x + side, min.y + side);
    list.AddRectFilled(min, max, Rgb(ad.to), side * 0.22f);
    // Painted over the full square: the first colour takes the upper 55 %, rounded only at the top
    // so that its lower edge meets the second colour in a straight line.
    list.AddRectFilled(min, ImVec2(max.x, min.y + side * 0.55f), Rgb(ad.from), side * 0.22f,
                       ImDrawFlags_RoundCornersTop);
    const std::string_view title = ad.title;
    // Plain char may be signed, and then bytes from 0x80 up would be negative and fail the
    // comparisons below; hence the cast.
    const auto lead = static_cast<unsigned char>(title.empty() ? 0 : title[0]);
    // The first byte of a UTF-8 character tells its length: 0xE5, which begins many Chinese
    // characters, gives 3. Cutting at one byte would leave a broken character.
    const std::size_t length = lead >= 0xf0 ? 4 : lead >= 0xe0 ? 3 : lead >= 0xc0 ? 2 : 1;
    // The length is capped at the title's size, so an empty title yields empty text and a title
    // cut short is not read past its end.
    Centered(list, side * 0.55f, ImVec2(min.x + side * 0.5f, min.y + side * 0.5f), kWhite,
             std::string(title.substr(0, std::min(length, title.size()))));
}

// A pill with the call to action, drawn only: the simulated store has nothing behind it.
void ActionPill(ImDrawList& list, ImVec2 min, ImVec2 max, float textSize, const AdCreative& ad) {
    list.AddRectFilled(min, max, kAccent, (max.y - min.y) * 0.5f);
    Centered(list, textSize, ImVec2((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f), kWhite,
             std::string(ad.action));
}

// A native ad's card, laid out in the part of its rectangle that no banner covers, so its
// title and action are never cut by one (AdLayout.h: less than a card is not drawn).
void DrawNative(const UiSpace& space, const Layout& u, const NativeAdView& view, int index,
                const std::vector<BannerView>& banners) {
    // With no card there is nothing to open: the return comes before BeginView, so no Begin is
    // left without its End.
    const std::optional<engine::Rect> card = NativeCardRect(view.rect, banners);
    if (!card) {
        return;
    }
    glm::vec2 topLeft;
    glm::vec2 bottomRight;
    space.ToPoints(*card, topLeft, bottomRight);
    const ImVec2 min(topLeft.x, topLeft.y);
    const ImVec2 max(bottomRight.x, bottomRight.y);
    const AdCreative& ad = CreativeFor(PlacementKind::Native, view.placement);
    // ImGui tells windows apart by name, so each ad needs its own. The caller counts skipped ads
    // as well, so an ad keeps its number when a neighbour is covered by a banner.
    const std::string id = "##native" + std::to_string(index);
    if (BeginView(id.c_str(), min, max)) {
        ImDrawList& list = *ImGui::GetWindowDrawList();
        const float height = max.y - min.y;
        // Here and below, sizes are in units but capped by a share of the card's height, so a
        // small card shrinks its parts in proportion. At one point per unit, a card 40 high gets a
        // radius of 8, not 12.
        list.AddRectFilled(min, max, kWhite, std::min(u(12), height * 0.2f));
        const float pad = std::min(u(8), height * 0.1f);
        // Below the art: the title and the advertiser on the left, the action on the right.
        const float strip = std::min(u(46), height * 0.4f);
        const ImVec2 artMin(min.x + pad, min.y + pad);
        const ImVec2 artMax(max.x - pad, max.y - strip);
        // The strip takes at most 40 % of the height and the padding 10 %, so the art keeps at
        // least half; the test fails only for a card without height.
        if (artMax.y > artMin.y) {
            Art(list, artMin, artMax, ad, static_cast<float>(engine::Time::realtimeSinceStartup()));
            AdBadge(list, u, ImVec2(artMin.x + pad, artMin.y + pad));
        }
        const float text = std::min(u(16), strip * 0.36f);
        const float pillWidth = std::min(u(78), (max.x - min.x) * 0.34f);
        const ImVec2 pillMax(max.x - pad, max.y - strip * 0.22f);
        // The pill fills the middle 56 % of the strip, from 22 % to 78 % of its height.
        const ImVec2 pillMin(pillMax.x - pillWidth, max.y - strip * 0.78f);
        ActionPill(list, pillMin, pillMax, text * 0.9f, ad);
        // A long title or advertiser is cut one padding before the pill instead of running beneath
        // it.
        list.PushClipRect(ImVec2(min.x + pad, artMax.y), ImVec2(pillMin.x - pad, max.y), true);
        // Both ends of the text are passed, so the drawing does not rely on a terminating zero.
        list.AddText(ImGui::GetFont(), text, ImVec2(min.x + pad * 1.5f, artMax.y + strip * 0.12f),
                     kInk, ad.title.data(), ad.title.data() + ad.title.size());
        list.AddText(ImGui::GetFont(), text * 0.8f,
                     ImVec2(min.x + pad * 1.5f, artMax.y + strip * 0.12f + text * 1.2f), kMuted,
                     ad.advertiser.data(), ad.advertiser.data() + ad.advertiser.size());
        list.PopClipRect();
    }
    ImGui::End();
}

// The rectangle follows from the banner's position alone, so two banners at one edge coincide;
// DrawScreens passes only the last of them.
void DrawBanner(const UiSpace& space, const Layout& u, const BannerView& banner, int index) {
    glm::vec2 topLeft;
    glm::vec2 bottomRight;
    space.ToPoints(BannerRect(banner.position), topLeft, bottomRight);
    const ImVec2 min(topLeft.x, topLeft.y);
    const ImVec2 max(bottomRight.x, bottomRight.y);
    const float height = max.y - min.y;
    const AdCreative& ad = CreativeFor(PlacementKind::Banner, banner.placement);
    const std::string id = "##banner" + std::to_string(index);
    if (BeginView(id.c_str(), min, max)) {
        ImDrawList& list = *ImGui::GetWindowDrawList();
        list.AddRectFilledMultiColor(min, max, IM_COL32(255, 255, 255, 255),
                                     IM_COL32(236, 244, 255, 255), IM_COL32(236, 244, 255, 255),
                                     IM_COL32(255, 255, 255, 255));
        list.AddLine(min, ImVec2(max.x, min.y), IM_COL32(200, 208, 224, 255), u(1));
        // Eight units stay free above the icon and eight below, so its side follows the banner's
        // height.
        const float icon = height - u(16);
        const ImVec2 iconMin(min.x + u(10), min.y + u(8));
        Icon(list, iconMin, icon, ad);
        const float textX = iconMin.x + icon + u(12);
        list.AddText(ImGui::GetFont(), u(20), ImVec2(textX, min.y + height * 0.16f), kInk,
                     ad.title.data(), ad.title.data() + ad.title.size());
        list.AddText(ImGui::GetFont(), u(15), ImVec2(textX, min.y + height * 0.56f), kMuted,
                     ad.line.data(), ad.line.data() + ad.line.size());
        const ImVec2 pillMax(max.x - u(12), max.y - height * 0.25f);
        ActionPill(list, ImVec2(pillMax.x - u(92), min.y + height * 0.25f), pillMax, u(18), ad);
        // The badge is 44 units wide and so ends 106 units from the right edge, two short of the
        // pill, which begins at 104. Moving or widening either one means adjusting the other.
        AdBadge(list, u, ImVec2(max.x - u(150), min.y + u(4)));
    }
    ImGui::End();
}

void DrawToasts(const Layout& u, const std::vector<ToastView>& toasts) {
    float bottom = u.origin.y + u.size.y * 0.78f;
    // The last toast sits lowest and earlier ones stack above it. The index is unsigned, so it is
    // tested before being decremented; an empty list runs no round.
    for (std::size_t i = toasts.size(); i-- > 0;) {
        const ToastView& toast = toasts[i];
        ImFont* font = ImGui::GetFont();
        const float size = u(22);
        const ImVec2 extent =
            font->CalcTextSizeA(size, FLT_MAX, u.size.x * 0.8f, toast.text.c_str());
        const ImVec2 min(u.origin.x + (u.size.x - extent.x) * 0.5f - u(24),
                         bottom - extent.y - u(24));
        // The box adds 24 units on each side of the text and 12 above and below, matching the
        // offset at which the text is drawn.
        const ImVec2 max(min.x + extent.x + u(48), bottom);
        const std::string id = "##toast" + std::to_string(i);
        // NoInputs lets a press pass through the toast to what lies under it.
        if (BeginView(id.c_str(), min, max, ImGuiWindowFlags_NoInputs)) {
            ImDrawList& list = *ImGui::GetWindowDrawList();
            // Fades out over its last half second.
            const int alpha =
                static_cast<int>(std::clamp(toast.remaining * 2.0f, 0.0f, 1.0f) * 215.0f);
            list.AddRectFilled(min, max, IM_COL32(30, 32, 44, alpha), (max.y - min.y) * 0.5f);
            // The wrap width must equal the one used for measuring, or the text would not fit its
            // box. Its alpha peaks at 215 + 40 = 255, the most a colour byte holds.
            list.AddText(font, size, ImVec2(min.x + u(24), min.y + u(12)),
                         IM_COL32(255, 255, 255, alpha + 40), toast.text.c_str(), nullptr,
                         u.size.x * 0.8f);
        }
        ImGui::End();
        // The next, earlier toast ends ten units above this one's top edge, however many lines
        // this one took.
        bottom = min.y - u(10);
    }
}

void DrawFullscreen(SdkBackend& sdk, const Layout& u, const FullscreenView& view) {
    const AdCreative& ad = CreativeFor(view.kind, view.placement);
    const ImVec2 min = u.origin;
    const ImVec2 max(u.origin.x + u.size.x, u.origin.y + u.size.y);
    if (BeginView("##fullscreen", min, max)) {
        ImDrawList& list = *ImGui::GetWindowDrawList();
        list.AddRectFilled(min, max, IM_COL32(12, 16, 32, 245));
        const bool video = view.kind == PlacementKind::RewardedVideo;
        // Time already shown, which moves the art as well, so the bands follow the ad's own clock
        // rather than the game's.
        const float played = view.seconds - view.remaining;
        const ImVec2 artMin(min.x + u(24), min.y + u.size.y * 0.2f);
        const ImVec2 artMax(max.x - u(24), min.y + u.size.y * 0.62f);
        Art(list, artMin, artMax, ad, played);
        AdBadge(list, u, ImVec2(artMin.x + u(10), artMin.y + u(10)));
        const float centreX = (min.x + max.x) * 0.5f;
        const float artMiddle = (artMin.y + artMax.y) * 0.5f;
        Icon(list, ImVec2(centreX - u(48), artMiddle - u(110)), u(96), ad);
        Centered(list, u(44), ImVec2(centreX, artMiddle + u(26)), kWhite, std::string(ad.title));
        Centered(list, u(22), ImVec2(centreX, artMiddle + u(76)), IM_COL32(255, 255, 255, 230),
                 std::string(ad.line));
        Centered(list, u(18), ImVec2(centreX, artMax.y + u(30)), IM_COL32(200, 206, 224, 255),
                 std::string(ad.advertiser));
        ActionPill(list, ImVec2(centreX - u(120), max.y - u(150)),
                   ImVec2(centreX + u(120), max.y - u(94)), u(24), ad);
        if (video) {
            // How far the video has played, and how long until the reward.
            const float fraction =
                view.seconds > 0.0f ? std::clamp(played / view.seconds, 0.0f, 1.0f) : 1.0f;
            const ImVec2 barMin(artMin.x, artMax.y + u(60));
            const ImVec2 barMax(artMax.x, barMin.y + u(8));
            list.AddRectFilled(barMin, barMax, IM_COL32(255, 255, 255, 50), u(4));
            // The bar grows from the left: a 30-second video with 7.5 seconds remaining has played
            // 22.5, a fraction of 0.75. A length of zero counts as fully played, which avoids the
            // division.
            list.AddRectFilled(barMin,
                               ImVec2(barMin.x + (barMax.x - barMin.x) * fraction, barMax.y),
                               kAccent, u(4));
            // Rounded up, so the last part of a second still reads 1 and 0 appears only when no
            // time remains.
            const int seconds = static_cast<int>(std::ceil(std::max(view.remaining, 0.0f)));
            const std::string countdown = engine::ToText(seconds) + " 秒后获得奖励";
            const ImVec2 pillMin(min.x + u(20), min.y + u(24));
            const ImVec2 pillMax(pillMin.x + u(220), pillMin.y + u(40));
            list.AddRectFilled(pillMin, pillMax, IM_COL32(0, 0, 0, 150), u(20));
            Centered(list, u(20),
                     ImVec2((pillMin.x + pillMax.x) * 0.5f, (pillMin.y + pillMax.y) * 0.5f), kWhite,
                     countdown);
        }
        // Outside the video branch, so both kinds of ad can be closed at any moment. The view is
        // not read after this call; keep it so, since the call changes the state it describes.
        if (CloseButton("##close", list, u, ImVec2(max.x - u(40), min.y + u(44)))) {
            sdk.CloseFullscreen();
        }
    }
    ImGui::End();
}

// A new page needs its case here and its title's characters in the RequireGlyphs text of
// InstallSdkScreens. A value outside the enumeration gives an empty title.
const char* PageTitle(WebPage page) {
    switch (page) {
        case WebPage::PrivacyPolicy:
            return "隐私政策";
        case WebPage::UserAgreement:
            return "用户协议";
        case WebPage::MoreGames:
            return "更多游戏";
    }
    return "";
}

void DrawPage(SdkBackend& sdk, const Layout& u, const PageView& page, int index) {
    const ImVec2 min = u.origin;
    const ImVec2 max(u.origin.x + u.size.x, u.origin.y + u.size.y);
    const std::string id = "##page" + std::to_string(index);
    if (BeginView(id.c_str(), min, max)) {
        ImDrawList& list = *ImGui::GetWindowDrawList();
        list.AddRectFilled(min, max, IM_COL32(246, 247, 250, 255));
        const float header = u(72);
        list.AddRectFilled(min, ImVec2(max.x, min.y + header), kWhite);
        list.AddLine(ImVec2(min.x, min.y + header), ImVec2(max.x, min.y + header),
                     IM_COL32(220, 224, 232, 255), u(1));
        Centered(list, u(26), ImVec2((min.x + max.x) * 0.5f, min.y + header * 0.5f), kInk,
                 PageTitle(page.page));
        // The page's text, as grey lines: the content lives on the store's servers.
        for (int line = 0; line < 14; ++line) {
            const float y = min.y + header + u(36) + static_cast<float>(line) * u(34);
            const float width = (line % 5 == 4 ? 0.55f : 0.9f) * (u.size.x - u(48));
            list.AddRectFilled(ImVec2(min.x + u(24), y), ImVec2(min.x + u(24) + width, y + u(12)),
                               IM_COL32(214, 218, 228, 255), u(6));
        }
        if (CloseButton("##close", list, u, ImVec2(max.x - u(36), min.y + header * 0.5f))) {
            sdk.ClosePage(page.page);
        }
    }
    ImGui::End();
}

void DrawExitDialog(SdkBackend& sdk, const Layout& u) {
    const ImVec2 min = u.origin;
    const ImVec2 max(u.origin.x + u.size.x, u.origin.y + u.size.y);
    if (BeginView("##exitdialog", min, max)) {
        ImDrawList& list = *ImGui::GetWindowDrawList();
        // The view covers the whole picture, not just the card, so a press beside the card lands
        // here and leaves the question open.
        list.AddRectFilled(min, max, IM_COL32(0, 0, 0, 140));
        const ImVec2 centre((min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f);
        const ImVec2 cardMin(centre.x - u(220), centre.y - u(130));
        const ImVec2 cardMax(centre.x + u(220), centre.y + u(130));
        list.AddRectFilled(cardMin, cardMax, kWhite, u(20));
        Centered(list, u(30), ImVec2(centre.x, cardMin.y + u(50)), kInk, "退出游戏");
        Centered(list, u(22), ImVec2(centre.x, cardMin.y + u(108)), kMuted, "确定要退出游戏吗？");
        const float y = cardMax.y - u(80);
        // The two buttons mirror each other about the centre: each is 178 units wide, with 24
        // between them and 30 to the card's edges.
        if (PillButton("##quit", "退出", list, u, ImVec2(cardMin.x + u(30), y),
                       ImVec2(centre.x - u(12), y + u(54)), IM_COL32(232, 235, 242, 255), kInk)) {
            sdk.AnswerExitDialog(true);
        }
        if (PillButton("##cancel", "取消", list, u, ImVec2(centre.x + u(12), y),
                       ImVec2(cardMax.x - u(30), y + u(54)), kAccent, kWhite)) {
            sdk.AnswerExitDialog(false);
        }
    }
    ImGui::End();
}

// A new kind of view belongs at its layer's place in this sequence, and before LayerViews, which
// handles only the windows opened so far.
void DrawScreens(const UiSpace& space) {
    SdkBackend& sdk = SdkBackend::Instance();
    const Layout u(space);
    const std::vector<BannerView>& banners = sdk.banners();
    int index = 0;
    for (const NativeAdView& ad : sdk.nativeAds()) {
        DrawNative(space, u, ad, index++, banners);
    }
    // Banners span the picture's width at their edge, so a later one at the same edge hides an
    // earlier one whole (the plug-in's and the SDK's both sit at the bottom): only the one on
    // top is drawn.
    for (std::size_t i = 0; i < banners.size(); ++i) {
        const auto coveredBy = [&](const BannerView& later) {
            return later.position == banners[i].position;
        };
        // Looks only at the banners after this one. For bottom, top, bottom the first is skipped
        // and the other two are drawn; the last has none after it and is drawn in any case.
        if (std::none_of(banners.begin() + static_cast<std::ptrdiff_t>(i) + 1, banners.end(),
                         coveredBy)) {
            DrawBanner(space, u, banners[i], static_cast<int>(i));
        }
    }
    DrawToasts(u, sdk.toasts());
    if (const auto ad = sdk.fullscreen()) {
        DrawFullscreen(sdk, u, *ad);
    }
    // Numbering can restart because the page names have a prefix of their own.
    index = 0;
    for (const PageView& page : sdk.pages()) {
        DrawPage(sdk, u, page, index++);
    }
    if (sdk.exitDialogOpen()) {
        DrawExitDialog(sdk, u);
    }
    LayerViews();
}

}  // namespace

void InstallSdkScreens(engine::RenderSystem& render) {
    // Holds the characters of the fixed Chinese texts in this code; a changed or added label must
    // have its characters here as well.
    render.RequireGlyphs("广告奖励秒后获得隐私政策用户协议更多游戏退出确定要吗？取消");
    render.RequireGlyphs(AllCreativeTexts());
    // The callback keeps a reference to the render system, which must therefore live as long as
    // the overlay can be called.
    render.AddOverlay([&render](const UiSpace& space) {
        for (const ToastView& toast : SdkBackend::Instance().toasts()) {
            // A toast's text is not known at installation, so its glyphs are requested on each
            // call, before DrawScreens measures and draws it.
            render.RequireGlyphs(toast.text);
        }
        DrawScreens(space);
    });
}

}  // namespace PublisherSdk
