#include "engine/render/PictureRecord.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <numeric>
#include <optional>
#include <unordered_map>

#include "engine/render/Shot.h"

namespace orvandel {
namespace {

/// Filtering reaches a texel beyond the changed ones, and rounding a pixel beyond a shape's corners.
constexpr float kBleed = 2;
/// Two overlapping rectangles whose union wastes at most this share of it are drawn as that union.
constexpr float kSharedWaste = 0.1f;
/// Corners whose movements differ by less than this share of the slack moved the same way.
constexpr float kSameWay = 0.01f;

struct Hasher {
    void Add(uint32_t word) { value = (value ^ word) * 0x100000001B3u; }
    void Add(float number) { Add(std::bit_cast<uint32_t>(number)); }
    void Add(const Rect& rect) {
        for (float number : {rect.min.x, rect.min.y, rect.max.x, rect.max.y}) Add(number);
    }
    uint64_t Value() const { return value ^ value >> 29; }

    uint64_t value = 0xCBF29CE484222325u;
};

float Area(const Rect& rect) { return rect.Empty() ? 0 : rect.Size().x * rect.Size().y; }

/// Opaque rectangles, each with the level among the steps at which it lies.
using Covers = std::vector<std::pair<Rect, int>>;
const Covers kNoCovers;

float TotalArea(const std::vector<Rect>& rects) {
    return std::accumulate(rects.begin(), rects.end(), 0.0f,
                           [](float total, const Rect& rect) { return total + Area(rect); });
}

Rect Ordered(const Rect& rect) { return {glm::min(rect.min, rect.max), glm::max(rect.min, rect.max)}; }

/// Whether they share any pixels: an edge is not enough.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// Of their union, what neither covers.
float Waste(const Rect& a, const Rect& b) { return Area(Spanning(a, b)) - Area(a) - Area(b) + Area(a.Intersection(b)); }

/// Adds the parts of `rect` outside `hole`: below and above it, then beside it.
void Subtract(const Rect& rect, const Rect& hole, std::vector<Rect>& parts) {
    if (!Overlap(rect, hole)) return parts.push_back(rect);
    const float bottom = std::max(rect.min.y, hole.min.y), top = std::min(rect.max.y, hole.max.y);
    if (rect.min.y < bottom) parts.push_back({rect.min, {rect.max.x, bottom}});
    if (top < rect.max.y) parts.push_back({{rect.min.x, top}, rect.max});
    if (rect.min.x < hole.min.x) parts.push_back({{rect.min.x, bottom}, {hole.min.x, top}});
    if (hole.max.x < rect.max.x) parts.push_back({{hole.max.x, bottom}, {rect.max.x, top}});
}

/// Of a step's pixels, those that show the changed texels.
Rect Touched(const PictureRecord::Step& step, const Rect& changedUv) {
    const Rect shown = Ordered(changedUv).Intersection(Ordered(step.uv));
    if (shown.max.x < shown.min.x || shown.max.y < shown.min.y) return {};
    if (!step.upright) return step.pixels;
    const Vec2 span = step.uv.max - step.uv.min;
    if (span.x == 0 || span.y == 0) return step.pixels;
    const Vec2 from = (shown.min - step.uv.min) / span, to = (shown.max - step.uv.min) / span;
    const Vec2 size = step.pixels.Size();
    const Rect pixels = Ordered({step.pixels.min + from * size, step.pixels.min + to * size});
    return Rect{glm::floor(pixels.min) - kBleed, glm::ceil(pixels.max) + kBleed}.Intersection(step.pixels);
}

/// Marks the members of a longest rising run of the values that are not negative.
std::vector<bool> LongestRise(const std::vector<int>& values) {
    std::vector<int> tails, tailAt, before(values.size(), -1);
    for (int i = 0; i < static_cast<int>(values.size()); ++i) {
        if (values[i] < 0) continue;
        const auto place = std::ranges::lower_bound(tails, values[i]);
        const size_t length = place - tails.begin();
        if (length > 0) before[i] = tailAt[length - 1];
        if (place == tails.end()) {
            tails.push_back(values[i]);
            tailAt.push_back(i);
        } else {
            *place = values[i];
            tailAt[length] = i;
        }
    }
    std::vector<bool> member(values.size(), false);
    for (int i = tailAt.empty() ? -1 : tailAt.back(); i >= 0; i = before[i]) member[i] = true;
    return member;
}

}  // namespace

void PictureRecord::Clear() {
    steps.clear();
    vertices.clear();
    customs.clear();
    changes.clear();
}

void PictureRecord::AddShape(std::span<const Batch::Vertex> corners, Batch::Fill fill, const Rect& pixels, bool upright,
                             bool solid) {
    Hasher hash;
    hash.Add(fill.texture);
    hash.Add(uint32_t{fill.blended} | uint32_t{fill.filtered} << 1 | uint32_t{solid} << 2);
    Rect uv{Vec2(1e30f), Vec2(-1e30f)};
    for (const Batch::Vertex& corner : corners) {
        for (float number : {corner.position.x, corner.position.y, corner.uv.x, corner.uv.y}) hash.Add(number);
        uint32_t color;
        std::memcpy(&color, &corner.color, sizeof color);
        hash.Add(color);
        uv = {glm::min(uv.min, corner.uv), glm::max(uv.max, corner.uv)};
    }
    // An upright rectangle runs from its bottom left corner, whose texture coordinate may be the larger.
    if (upright) uv = {corners[0].uv, corners[2].uv};
    steps.push_back({hash.Value(), pixels, fill.texture, uv, fill, static_cast<uint32_t>(vertices.size()),
                     static_cast<uint32_t>(corners.size()), -1, upright});
    steps.back().solid = solid;
    vertices.insert(vertices.end(), corners.begin(), corners.end());
}

void PictureRecord::AddCustom(Custom draw, const Rect& pixels, GLuint texture, const Rect& uv, bool costly,
                              const Rect& opaque) {
    Hasher hash;
    hash.Add(~texture);
    hash.Add(pixels);
    hash.Add(uv);
    steps.push_back({.key = hash.Value(),
                     .pixels = pixels,
                     .texture = texture,
                     .uv = uv,
                     .custom = static_cast<int>(customs.size()),
                     .upright = true,
                     .costly = costly,
                     .opaque = opaque});
    customs.push_back(std::move(draw));
}

void PictureRecord::NoteChanged(GLuint texture, const Rect& uv) { changes.emplace_back(texture, uv); }

bool PictureRecord::LooksLike(const PictureRecord& before, Vec2 slack) const {
    if (!changes.empty() || steps.size() != before.steps.size()) return false;
    for (size_t i = 0; i < steps.size(); ++i) {
        const Step &step = steps[i], &old = before.steps[i];
        if (step.key == old.key) continue;
        if (step.custom >= 0 || old.custom >= 0 || step.count != old.count || step.texture != old.texture ||
            step.fill.blended != old.fill.blended || step.fill.filtered != old.fill.filtered)
            return false;
        const auto corners = VerticesOf(step), oldCorners = before.VerticesOf(old);
        for (size_t j = 0; j < corners.size(); ++j) {
            const Batch::Vertex &corner = corners[j], &oldCorner = oldCorners[j];
            if (corner.uv != oldCorner.uv || corner.color != oldCorner.color ||
                glm::any(glm::greaterThanEqual(glm::abs(corner.position - oldCorner.position), slack)))
                return false;
        }
    }
    return true;
}

int PictureRecord::HoldStill(const PictureRecord& before, Vec2 slack) {
    if (steps.size() != before.steps.size()) return 0;
    // Of a shape that could be held, how far its first corner moved, and whether the others moved the same way.
    const auto movement = [&](size_t i) -> std::optional<std::pair<Vec2, bool>> {
        const Step &step = steps[i], &old = before.steps[i];
        if (step.custom >= 0 || old.custom >= 0 || step.count != old.count || step.count == 0 ||
            step.texture != old.texture || step.fill != old.fill || step.solid != old.solid)
            return std::nullopt;
        const auto corners = VerticesOf(step), oldCorners = before.VerticesOf(old);
        const Vec2 way = corners[0].position - oldCorners[0].position;
        bool straight = true;
        for (size_t j = 0; j < corners.size(); ++j) {
            const Vec2 moved = corners[j].position - oldCorners[j].position;
            if (corners[j].uv != oldCorners[j].uv || corners[j].color != oldCorners[j].color ||
                glm::any(glm::greaterThanEqual(glm::abs(moved), slack)))
                return std::nullopt;
            straight = straight && glm::all(glm::lessThan(glm::abs(moved - way), slack * kSameWay));
        }
        return std::pair(way, straight);
    };
    const auto changed = [&](size_t i) { return steps[i].key != before.steps[i].key; };
    const auto sameWay = [&](size_t i, Vec2 way) {
        const Step &step = steps[i], &old = before.steps[i];
        if (step.count == 0 || step.count != old.count) return false;
        const Vec2 moved = VerticesOf(step)[0].position - before.VerticesOf(old)[0].position;
        return glm::all(glm::lessThan(glm::abs(moved - way), slack * kSameWay));
    };
    int held = 0;
    for (size_t i = 0; i < steps.size();) {
        if (!changed(i)) {
            ++i;
            continue;
        }
        const auto first = movement(i);
        size_t end = i + 1;
        bool holds = first.has_value();
        if (holds && first->second) {
            for (; end < steps.size() && changed(end); ++end) {
                const auto next = movement(end);
                if (!next || !next->second || !sameWay(end, first->first)) break;
            }
            // A shape right after the run that moved the same way belongs with it, and if it cannot be held, nor
            // can the run.
            holds = end == steps.size() || !changed(end) || movement(end) || !sameWay(end, first->first);
        }
        for (size_t k = i; holds && k < end; ++k) {
            Step& step = steps[k];
            const Step& old = before.steps[k];
            std::ranges::copy(before.VerticesOf(old), vertices.begin() + step.first);
            step.key = old.key;
            step.pixels = old.pixels;
            ++held;
        }
        i = end;
    }
    return held;
}

std::vector<Rect> PictureRecord::DifferencesFrom(const PictureRecord& before, const Hider& hides) const {
    // Most steps keep their place, at the start and at the end.
    const size_t count = steps.size(), beforeCount = before.steps.size(), least = std::min(count, beforeCount);
    size_t head = 0, tail = 0;
    while (head < least && steps[head].key == before.steps[head].key) ++head;
    while (tail < least - head && steps[count - 1 - tail].key == before.steps[beforeCount - 1 - tail].key) ++tail;
    const size_t end = count - tail, beforeEnd = beforeCount - tail;
    std::vector<bool> kept(beforeCount, false);
    std::fill(kept.begin(), kept.begin() + head, true);
    std::fill(kept.begin() + beforeEnd, kept.end(), true);

    // Between them, each step is matched with the first unmatched one of the same key before it.
    std::vector<std::pair<uint64_t, int>> earlier;
    earlier.reserve(beforeEnd - head);
    for (size_t i = head; i < beforeEnd; ++i) earlier.emplace_back(before.steps[i].key, static_cast<int>(i));
    std::ranges::sort(earlier);
    std::unordered_map<uint64_t, size_t> next;
    std::vector<int> between(end - head, -1);
    for (size_t i = head; i < end; ++i) {
        const uint64_t key = steps[i].key;
        auto [cursor, isNew] = next.try_emplace(key, 0);
        if (isNew) cursor->second = std::ranges::lower_bound(earlier, std::pair(key, -1)) - earlier.begin();
        if (cursor->second < earlier.size() && earlier[cursor->second].first == key) {
            between[i - head] = earlier[cursor->second++].second;
            kept[between[i - head]] = true;
        }
    }
    // The steps at the start and at the end keep their place among all the others.
    std::vector<bool> inOrder(count, true);
    const std::vector<bool> risen = LongestRise(between);
    for (size_t i = head; i < end; ++i) inOrder[i] = risen[i - head];

    // Each difference lies among this picture's steps as high as it lies in either picture: a step at twice its
    // place, and one of the last picture just above the last step before it that kept its place.
    std::vector<int> placeNow(beforeCount, -1);
    for (size_t i = 0; i < count; ++i)
        if (inOrder[i])
            placeNow[i < head ? i : i >= end ? beforeEnd + (i - end) : between[i - head]] = static_cast<int>(i);
    std::vector<int> levelBefore(beforeCount);
    for (int j = 0, below = -1; j < static_cast<int>(beforeCount); ++j) {
        levelBefore[j] = placeNow[j] >= 0 ? 2 * placeNow[j] : 2 * below + 1;
        below = std::max(below, placeNow[j]);
    }

    // What kept its place among the rest looks the same, unless its texels have changed.
    std::vector<std::pair<Rect, int>> found;
    for (size_t i = 0; i < count; ++i) {
        const Step& step = steps[i];
        const int level = 2 * static_cast<int>(i);
        if (!inOrder[i]) {
            const int moved = i >= head && i < end ? between[i - head] : -1;
            found.emplace_back(step.pixels, moved >= 0 ? std::max(level, levelBefore[moved]) : level);
            continue;
        }
        for (const auto& [texture, uv] : changes)
            if (texture == step.texture)
                if (const Rect touched = Touched(step, uv); !touched.Empty()) found.emplace_back(touched, level);
    }
    for (size_t i = 0; i < beforeCount; ++i)
        if (!kept[i]) found.emplace_back(before.steps[i].pixels, levelBefore[i]);

    // Beneath a step that kept its place and paints its pixels opaque, what changed shows in neither picture. Cut
    // around what is hidden, the rest may join into more than it saves, most often around small shapes: so the
    // least of cutting around every such step, around those drawn unblended, and around none is taken.
    Covers covers, largeCovers;
    for (size_t i = 0; hides && i < count; ++i) {
        const Rect cover = inOrder[i] ? hides(steps[i]) : Rect{};
        if (cover.Empty()) continue;
        covers.emplace_back(cover, 2 * static_cast<int>(i));
        if (steps[i].custom >= 0 || !steps[i].fill.blended) largeCovers.push_back(covers.back());
    }
    std::vector<Rect> pieces;
    const auto cutAround = [&](const Covers& hiding) {
        std::vector<Rect> cut;
        for (const auto& [rect, level] : found) {
            const size_t from = cut.size();
            cut.push_back(rect);
            for (const auto& [cover, coverLevel] : hiding) {
                if (coverLevel <= level) continue;
                pieces.clear();
                for (size_t k = from; k < cut.size(); ++k) Subtract(cut[k], cover, pieces);
                cut.resize(from);
                cut.insert(cut.end(), pieces.begin(), pieces.end());
            }
        }
        std::erase_if(cut, [](const Rect& rect) { return rect.Empty(); });
        return Merged(std::move(cut), 4);
    };
    std::vector<Rect> differences = cutAround(covers);
    for (const Covers* hiding : std::initializer_list<const Covers*>{&largeCovers, &kNoCovers}) {
        if (hiding->size() == covers.size()) continue;
        if (std::vector<Rect> other = cutAround(*hiding); TotalArea(other) < TotalArea(differences))
            differences = std::move(other);
    }
    // Drawn once over the span of the rectangles that it meets, rather than once in each.
    for (const Step& step : steps) {
        if (!step.costly) continue;
        const auto meeting =
            std::ranges::partition(differences, [&](const Rect& rect) { return !Overlap(rect, step.pixels); });
        if (meeting.size() < 2) continue;
        const Rect span = std::accumulate(meeting.begin(), meeting.end(), meeting.front(), Spanning);
        differences.erase(meeting.begin(), meeting.end());
        differences.push_back(span);
        differences = Merged(std::move(differences), 4);
    }
    return differences;
}

std::vector<Rect> Merged(std::vector<Rect> rects, size_t most) {
    std::vector<Rect> merged;
    std::vector<Rect> trimmed;
    const auto join = [&](Rect rect) {
        for (auto other = merged.begin(); other != merged.end();) {
            if (!Overlap(*other, rect)) {
                ++other;
                continue;
            }
            // One that it covers across loses that part, which leaves it whole; any other becomes part of it.
            trimmed.clear();
            Subtract(*other, rect, trimmed);
            if (trimmed.size() <= 1) {
                if (trimmed.empty()) {
                    other = merged.erase(other);
                } else {
                    *other++ = trimmed.front();
                }
                continue;
            }
            rect = Spanning(rect, *other);
            merged.erase(other);
            other = merged.begin();
        }
        merged.push_back(rect);
    };
    // Parts of one thing that overlap at their filtered edges, such as the cells of a sliced frame, become one first
    // where together they make a rectangle, before a larger one cuts either of them into pieces. From the bottom up,
    // each is compared only with those that begin below its top.
    std::ranges::sort(rects, std::less(), [](const Rect& rect) { return rect.min.y; });
    for (size_t i = 0; i < rects.size(); ++i)
        for (size_t j = i + 1; j < rects.size() && rects[j].min.y < rects[i].max.y; ++j) {
            if (!Overlap(rects[i], rects[j]) || Waste(rects[i], rects[j]) > 0) continue;
            rects[i] = Spanning(rects[i], rects[j]);
            rects.erase(rects.begin() + static_cast<ptrdiff_t>(j));
            j = i;
        }
    // The largest first, so that the smaller ones are cut and not it.
    std::ranges::sort(rects, std::greater(), Area);
    std::vector<Rect> pieces, rest;
    for (Rect rect : rects) {
        // One that it mostly shares, as a thing that moved a little, becomes one with it: each rectangle costs a pass.
        for (auto other = merged.begin(); other != merged.end();) {
            if (!Overlap(*other, rect) || Waste(rect, *other) > kSharedWaste * Area(Spanning(rect, *other))) {
                ++other;
                continue;
            }
            rect = Spanning(rect, *other);
            merged.erase(other);
            other = merged.begin();
        }
        // From the others what is already covered is left out, so that a small change beside a large one stays small.
        pieces = {rect};
        for (const Rect& other : merged) {
            rest.clear();
            for (const Rect& piece : pieces) Subtract(piece, other, rest);
            std::swap(pieces, rest);
        }
        merged.insert(merged.end(), pieces.begin(), pieces.end());
        while (merged.size() > most) {
            size_t a = 0, b = 1;
            float waste = 1e30f;
            for (size_t i = 0; i < merged.size(); ++i)
                for (size_t j = i + 1; j < merged.size(); ++j)
                    if (const float extra = Waste(merged[i], merged[j]); extra < waste) {
                        std::tie(a, b, waste) = std::tuple(i, j, extra);
                    }
            const Rect both = Spanning(merged[a], merged[b]);
            merged.erase(merged.begin() + b);
            merged.erase(merged.begin() + a);
            join(both);
        }
    }
    return merged;
}

}  // namespace orvandel
