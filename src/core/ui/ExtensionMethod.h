#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/device/DateTime.h"
#include "engine/motion/Tween.h"

namespace orvandel {

class Component;

/// Small helpers that all screens share. The first argument is the thing acted on.
namespace ExtensionMethod {

/// An empty name is logged and changes nothing.
Image& ChangeSprite(Image& image, std::string_view sprite, bool isSetnativeSize = false);

/// Replaces the text's content, read as a term, by its translation. An unknown term is logged and stays.
void Text_ChangeLanguage(Text& text);
/// Shows the translation of `frontString` between the two other strings.
void Text_ChangeLanguage(Text& text, std::string_view frontString, std::string_view beforeString,
                         std::string_view nextString);
/// Gives the text the language's font and the Japanese size, whatever the language.
void ChangeTextFont(Text& text);
/// Turns "1:2:30" into "01:02:30".
void ChangeTimeText(Text& text);

/// These two wrap `s` in markup.
std::string ChangeColor(std::string_view s, Color color);
std::string ChangeSize(std::string_view s, int size);
/// Reads "#RGB", "#RRGGBB", either with alpha, or a colour's name; anything else is transparent black.
Color GetColorByString(std::string_view str);

/// Runs `action` after `timer` seconds of real time, unless `host` is hidden or destroyed first.
void MyInvoke(Component& host, float timer, std::function<void()> action);

/// Points along the cubic Bezier segments of the control points. They stop just short of the last one.
struct BezierPath {
    static constexpr int pointCount = 50;

    explicit BezierPath(const std::vector<Vec3>& controlPoints);

    std::vector<Vec3> pathPoints;
};
Tween DOBezier(Node& node, const std::vector<Vec3>& path, float timer);

void DestorySelf(Node& node);
void DestoryAllChildren(Node& node);
/// -1 without a parent.
int GetIndexOfParent(const Node& node);
inline int IndexOfParent(const Node& node) { return GetIndexOfParent(node); }
/// Leaves the siblings that end up before the node in reverse order.
void SetIndexOfParent(Node& node, int index);

inline bool LaterThan(DateTime a, DateTime b) { return a > b; }
inline bool EarlierThan(DateTime a, DateTime b) { return a < b; }
inline bool EqualThan(DateTime a, DateTime b) { return a == b; }

}  // namespace ExtensionMethod
}  // namespace orvandel
