/*
 * Implements small helpers for texts, images, colours, delayed calls, curves and the order of
 * nodes. They work on what they are given and keep nothing between calls, except for sweepAsked.
 * Translating a text sets its font, writes the content, shrinks it if Japanese, and posts one
 * later sweep over the other texts. ChangeTextFont does font and size alone and asks for no sweep.
 */
#include "core/ui/ExtensionMethod.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GameManager.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/base/Split.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "widgets/ChangeTextTool.h"

namespace orvandel::ExtensionMethod {
namespace {

// In lower case, because GetColorByString lowers its input before it compares.
constexpr std::pair<std::string_view, uint32_t> kColorNames[] = {
    {"red", 0xFF0000},    {"cyan", 0x00FFFF},    {"blue", 0x0000FF},  {"darkblue", 0x00008B}, {"lightblue", 0xADD8E6},
    {"purple", 0x800080}, {"yellow", 0xFFFF00},  {"lime", 0x00FF00},  {"fuchsia", 0xFF00FF},  {"white", 0xFFFFFF},
    {"silver", 0xC0C0C0}, {"grey", 0x808080},    {"black", 0x000000}, {"orange", 0xFFA500},   {"brown", 0xA52A2A},
    {"maroon", 0x800000}, {"green", 0x008000},   {"olive", 0x808000}, {"navy", 0x000080},     {"teal", 0x008080},
    {"aqua", 0x00FFFF},   {"magenta", 0xFF00FF}, {"gray", 0x808080},
};

// True from the first change until the posted sweep begins.
PerRun<bool> sweepAsked{false};

void UseFontOfLanguage(Text& text) {
    const GameManager& hub = GameManager::Instance();
    text.font = App::CurrentLanguage() == Language::Japanese ? hub.japaneseFont : hub.englishFont;
}

/// The changed text shrinks at once; all the changes of a frame share one look at the other texts.
void ShrinkJapaneseTexts(Text& changed) {
    ChangeTextTool::Apply(changed);
    if (std::exchange(*sweepAsked, true)) return;
    App::Post({App::Owner(), [] {
                   *sweepAsked = false;
                   // The flag is already down, so a text that changes during the sweep can ask for
                   // another.
                   GameManager::ChangeAllTextFont();
               }});
}

// The action is taken by value, because the coroutine outlives the call that started it and a
// reference would dangle.
Routine CallAfter(float realSeconds, std::function<void()> action) {
    co_await RealSeconds(realSeconds);
    if (action) action();
}

// Reads four points from `p`. The weights add up to 1: t = 0 gives p[0], and t = 0.5 weighs the
// points 1/8, 3/8, 3/8 and 1/8.
Vec3 CubicBezier(const Vec3* p, float t) {
    const float u = 1 - t;
    return u * u * u * p[0] + 3 * u * u * t * p[1] + 3 * u * t * t * p[2] + t * t * t * p[3];
}

}  // namespace

Image& ChangeSprite(Image& image, std::string_view sprite, bool isSetnativeSize) {
    if (sprite.empty()) {
        Log::Error("不能换空图片！" + image.GetNode().name);
        return image;
    }
    image.sprite = sprite;
    if (isSetnativeSize) image.SetNativeSize();
    return image;
}

// The term is copied, so it does not depend on the content that is about to be replaced.
void Text_ChangeLanguage(Text& text) { Text_ChangeLanguage(text, std::string(text.GetText()), "", ""); }

void Text_ChangeLanguage(Text& text, std::string_view frontString, std::string_view beforeString,
                         std::string_view nextString) {
    UseFontOfLanguage(text);
    const std::string translation = App::Translate(frontString);
    // An unknown term skips only the new content. The font has already changed, and the shrinking
    // below still takes place.
    if (App::Texts().Has(frontString)) {
        text.SetText(fmt::format("{}{}{}", beforeString, translation, nextString));
    } else {
        Log::Error(fmt::format("请添加 {} 对应的翻译！", frontString));
    }
    ShrinkJapaneseTexts(text);
}

void ChangeTextFont(Text& text) {
    UseFontOfLanguage(text);
    ChangeTextTool::Shrink(text);
}

void ChangeTimeText(Text& text) {
    const std::vector<std::string_view> parts = SplitAt(text.GetText(), ':');
    // Fewer than three parts leave the text alone, and parts after the third are dropped.
    if (parts.size() < 3) return;
    const auto padded = [&](int i) { return fmt::format("{}{}", parts[i].size() <= 1 ? "0" : "", parts[i]); };
    text.SetText(fmt::format("{}:{}:{}", padded(0), padded(1), padded(2)));
}

std::string ChangeColor(std::string_view s, Color color) {
    // The clamp keeps each channel to two digits. Red 1, green 0.2 and blue 0 give #FF3300, and
    // alpha is not written.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("<color=#{:02X}{:02X}{:02X}>{}</color>", byte(color.r), byte(color.g), byte(color.b), s);
}

std::string ChangeSize(std::string_view s, int size) { return fmt::format("<size={}>{}</size>", size, s); }

Color GetColorByString(std::string_view str) {
    std::string text(str);
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const auto& [name, rgb] : kColorNames)
        if (name == text) return Color::Hex(rgb);
    // Doubles each digit of a short form, from the back so that the positions still to come do not
    // shift: "#f80" becomes "#ff8800". Names must be tried first, as "blue" is just as long.
    if (text.size() == 4 || text.size() == 5)
        for (size_t i = text.size() - 1; i > 0; --i) text.insert(i, 1, text[i]);
    return Color::Parse(text).value_or(kClear);
}

void MyInvoke(Component& host, float timer, std::function<void()> action) {
    host.StartRoutine(CallAfter(timer, std::move(action)));
}

BezierPath::BezierPath(const std::vector<Vec3>& controlPoints) {
    const int count = static_cast<int>(controlPoints.size());
    const int segments = count / 3;
    for (int i = 0; i < count - 3; i += 3) {
        if (i == 0) pathPoints.push_back(controlPoints[0]);
        // The segments share the points evenly. Seven control points make two segments of 25 steps
        // each, and the second starts at the fourth control point, where the first ends.
        const int steps = pointCount / segments;
        for (int j = 0; j < steps; ++j)
            pathPoints.push_back(CubicBezier(&controlPoints[i], static_cast<float>(j) / steps));
    }
}

Tween DOBezier(Node& node, const std::vector<Vec3>& path, float timer) {
    return Tween::Path(node, BezierPath(path).pathPoints, timer);
}

void DestorySelf(Node& node) { node.Destroy(); }
void DestoryAllChildren(Node& node) { node.DestroyChildren(); }
int GetIndexOfParent(const Node& node) { return node.Parent() ? node.SiblingIndex() : -1; }

// Needs a parent. The node goes to the front, and then the siblings behind it move before it one
// by one. For N in A B C N and index 2, the order becomes N A B C, A N B C and at last B A N C. An
// index past the end puts the node last.
void SetIndexOfParent(Node& node, int index) {
    node.SetSiblingIndex(0);
    // A copy taken after the move, so the reordering below does not disturb the loop.
    const std::vector<Node*> siblings = node.Parent()->Children();
    for (int i = 1; i <= index && i < std::ssize(siblings); ++i) siblings[i]->SetSiblingIndex(0);
}

}  // namespace orvandel::ExtensionMethod
