/*
 * Reads model files in two stages. SplitModels only finds the headings and stores the lines below
 * each as text; ParsePrimitives later gives every line that is not blank to a LineReader of its
 * own, so a mistake inside a model shows up only then. A LineReader walks through the words once,
 * from left to right: shape, colours, numbers, then modifiers. Modifiers take effect in the order
 * written, each on all the copies made so far, so their order changes the result.
 */
#include "engine/model/ModelSource.h"

#include <algorithm>
#include <charconv>
#include <glm/gtc/matrix_transform.hpp>
#include <optional>

#include "engine/base/Assets.h"
#include "engine/base/Color.h"

namespace orvandel {
namespace {

constexpr Vec3 kX{1, 0, 0}, kY{0, 1, 0}, kZ{0, 0, 1};
// The limit holds for each modifier, not for their product: a row of 10 and then a ring of 10 make
// 100 copies. The message in Count spells the number out and must change with it.
constexpr int kMostRepeats = 64;
constexpr size_t kAny = 999;

struct ShapeSyntax {
    std::string_view name;
    Shape shape;
    // Allowed are `least`, then every `step` more up to `most`: a ball takes one or three numbers
    // but not two, and a tube 7, 10, 13 and so on.
    size_t least, most, step;  ///< How many numbers it takes.
    size_t sizes;              ///< How many of the first numbers must be above zero.
};

constexpr ShapeSyntax kShapes[] = {
    {"ball", Shape::Ball, 1, 3, 2, 3},      {"dome", Shape::Dome, 1, 2, 1, 2},    {"box", Shape::Box, 3, 4, 1, 3},
    {"cyl", Shape::Cylinder, 2, 2, 1, 2},   {"cone", Shape::Cone, 2, 3, 1, 2},    {"torus", Shape::Torus, 2, 3, 1, 3},
    {"lathe", Shape::Lathe, 4, kAny, 2, 0}, {"slab", Shape::Slab, 7, kAny, 2, 1}, {"star", Shape::Star, 4, 4, 1, 4},
    {"tube", Shape::Tube, 7, kAny, 3, 1},   {"line", Shape::Line, 5, kAny, 2, 1}, {"dot", Shape::Dot, 1, 2, 1, 2},
    {"spots", Shape::Spots, 2, 3, 1, 2},    {"eyes", Shape::Eyes, 2, 2, 1, 1},    {"face", Shape::Face, 2, 2, 1, 2},
};

/// One palette for all models, so that any heap looks like one box of toys.
constexpr std::pair<std::string_view, uint32_t> kPalette[] = {
    {"red", 0xF03A36},    {"wine", 0xB4203C},   {"coral", 0xFF7A62}, {"orange", 0xFF8A1E}, {"gold", 0xFFBE1F},
    {"yellow", 0xFFE03A}, {"lime", 0x9BDE3C},   {"green", 0x3DB83A}, {"pine", 0x1E8445},   {"mint", 0x86EBC0},
    {"teal", 0x17BDB2},   {"ice", 0xC2EDFF},    {"sky", 0x5CC2FF},   {"blue", 0x2A7DEB},   {"navy", 0x28439E},
    {"lilac", 0xBE96FF},  {"purple", 0x8446E0}, {"rose", 0xFF4F9A},  {"pink", 0xFFA3C4},   {"peach", 0xFFC59A},
    {"cream", 0xFFEFC6},  {"tan", 0xE8A95A},    {"brown", 0xAD6630}, {"cocoa", 0x683A20},  {"white", 0xFCFCFF},
    {"silver", 0xC8D2E0}, {"grey", 0x8C97AC},   {"slate", 0x505A72}, {"black", 0x282838},
};

// Runs of separators yield no empty pieces. The pieces are views, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> pieces;
    for (size_t from = text.find_first_not_of(separators); from != text.npos;) {
        const size_t to = text.find_first_of(separators, from);
        pieces.push_back(text.substr(from, to - from));
        from = text.find_first_not_of(separators, to);
    }
    return pieces;
}

/// Visits each line without its comment and indentation.
void ForEachLine(std::string_view text, int number, auto visit) {
    for (; !text.empty(); ++number) {
        const size_t end = std::min(text.find('\n'), text.size());
        std::string_view line = text.substr(0, std::min(end, text.substr(0, end).find("//")));
        line.remove_prefix(std::min(line.find_first_not_of(" \t\r"), line.size()));
        // Blank lines are visited too, as empty views, so that numbers keep pace with the file. A
        // line that is not empty has at least one word, which LineReader::Read relies on.
        visit(line, number);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
}

Mat4 Turn(float degrees, Vec3 axis) { return glm::rotate(Mat4(1), glm::radians(degrees), axis); }
Mat4 Move(Vec3 offset) { return glm::translate(Mat4(1), offset); }
Mat4 Scale(Vec3 factor) { return glm::scale(Mat4(1), factor); }

class LineReader {
public:
    LineReader(std::string_view file, int line, std::string_view text) : file(file), words(Split(text, " \t\r")) {
        primitive.line = line;
    }

    Primitive Read() {
        word = words[next++];
        const auto* syntax = std::ranges::find(kShapes, word, &ShapeSyntax::name);
        if (syntax == std::end(kShapes)) Fail("is no shape");
        primitive.shape = syntax->shape;
        // Eyes and faces are drawn in fixed colours, so their lines name none and `colors` stays
        // empty.
        if (syntax->shape != Shape::Eyes && syntax->shape != Shape::Face) ReadColors();

        primitive.numbers = Numbers(syntax->least, syntax->most, syntax->step);
        // Only the leading numbers are sizes. Later ones, such as the third of spots, may be zero
        // or negative.
        for (size_t i = 0; i < std::min(syntax->sizes, primitive.numbers.size()); ++i) {
            if (primitive.numbers[i] <= 0) Fail("needs sizes above zero");
        }
        while (next < words.size()) ReadModifier();
        return std::move(primitive);
    }

private:
    [[noreturn]] void Fail(std::string_view problem) const {
        throw ContentError(file, primitive.line, '"' + std::string(word) + "\" " + std::string(problem));
    }

    std::vector<float> Numbers(size_t least, size_t most, size_t step = 1) {
        std::vector<float> numbers;
        for (; next < words.size(); ++next) {
            float value = 0;
            const char* end = words[next].data() + words[next].size();
            const auto result = std::from_chars(words[next].data(), end, value);
            // The first word that is not wholly a finite number ends the list and is left for the
            // next modifier. In "box red 1 2 3 4x" the box gets three numbers, and "4x" then fails
            // as no modifier.
            if (result.ptr != end || result.ec != std::errc() || !std::isfinite(value)) break;
            numbers.push_back(value);
        }
        // Too short a list is caught first, so the unsigned subtraction cannot wrap.
        if (numbers.size() < least || numbers.size() > most || (numbers.size() - least) % step != 0) {
            Fail("cannot take " + std::to_string(numbers.size()) + " numbers");
        }
        return numbers;
    }

    float Number() { return Numbers(1, 1)[0]; }

    int Count(float value) const {
        if (value < 1 || value > kMostRepeats || value != std::floor(value)) Fail("needs a whole count from 1 to 64");
        return static_cast<int>(value);
    }

    Rgba ColorNamed(std::string_view name) {
        const auto* entry = std::ranges::find_if(kPalette, [&](const auto& e) { return e.first == name; });
        const std::optional<Color> color = entry != std::end(kPalette) ? Color::Hex(entry->second) : Color::Parse(name);
        if (!color) {
            // Fail quotes `word`, which would otherwise still be the shape's name.
            word = name;
            Fail("is no colour");
        }
        // Alpha is fixed at 255. Rounding comes first because the conversion to bytes drops
        // fractions, and a product may land just below its whole number.
        return Rgba(glm::round(Vec4(color->r, color->g, color->b, 1) * 255.0f));
    }

    void ReadColors() {
        // "red/white,blue" gives two lists, red with white and blue alone: copies 0 and 2 take the
        // first, copy 1 the second.
        for (std::string_view ofCopy : Split(next < words.size() ? words[next++] : "", ",")) {
            auto& stripes = primitive.colors.emplace_back();
            for (std::string_view name : Split(ofCopy, "/")) stripes.push_back(ColorNamed(name));
            // No list may be empty, since later code takes the first colour of a list and divides
            // by the number of lists.
            if (stripes.empty()) Fail("needs a colour");
        }
        if (primitive.colors.empty()) Fail("needs a colour");
    }

    void Apply(const Mat4& transform) {
        // Multiplying from the left makes each modifier act in the model's space. "at 1 0 yaw 90"
        // swings the shape round the origin to z = -1, while "yaw 90 at 1 0" turns it on the spot
        // and then moves it to x = 1.
        for (Mat4& copy : primitive.copies) copy = transform * copy;
    }

    void Repeat(int count, const Mat4& step) {
        const size_t originals = primitive.copies.size();
        // The loop runs on into the copies it adds, so the step builds up. Two originals and a
        // count of 3 add four copies: two moved by one step, then two by two steps. The count
        // includes the originals.
        for (size_t i = 0; i < originals * (count - 1); ++i) primitive.copies.push_back(step * primitive.copies[i]);
    }

    void RepeatAround(Vec3 axis) {
        const auto n = Numbers(1, 2);
        // Without an angle the copies share the full circle: "ring 6" turns by 60 degrees each
        // time. "ring 3 20" puts them at 0, 20 and 40 degrees.
        Repeat(Count(n[0]), Turn(n.size() > 1 ? n[1] : 360 / n[0], axis));
    }

    void ReadModifier() {
        word = words[next++];
        if (word == "at") {
            const auto n = Numbers(2, 3);
            Apply(Move({n[0], n[1], n.size() > 2 ? n[2] : 0}));
        } else if (word == "scale") {
            const auto n = Numbers(3, 3);
            // The product is zero if any factor is. Negative factors pass and mirror the shape.
            if (n[0] * n[1] * n[2] == 0) Fail("cannot take zero");
            Apply(Scale({n[0], n[1], n[2]}));
        } else if (word == "row") {
            const auto n = Numbers(3, 4);
            Repeat(Count(n[0]), Move({n[1], n[2], n.size() > 3 ? n[3] : 0}));
        } else if (word == "pitch" || word == "yaw" || word == "roll") {
            Apply(Turn(Number(), word == "pitch" ? kX : word == "yaw" ? kY : kZ));
        } else if (word == "front" || word == "side" || word == "top") {
            // The front is towards -z. "front" tips what pointed up to face that way, "side" tips
            // it towards +x, and "top" turns what faced the front upwards.
            Apply(word == "side" ? Turn(-90, kZ) : Turn(word == "top" ? 90 : -90, kX));
        } else if (word == "mirror" || word == "both") {
            // After "at 0.3 0" a mirror leaves copies at x = 0.3 and -0.3; before it, both copies
            // would move to 0.3.
            Repeat(2, Scale(word == "mirror" ? Vec3(-1, 1, 1) : Vec3(1, 1, -1)));
        } else if (word == "ring" || word == "wheel") {
            RepeatAround(word == "ring" ? kY : kZ);
        } else if (word == "bands" || word == "sectors") {
            (word == "bands" ? primitive.bands : primitive.sectors) = Count(Number());
        } else if (word == "sides") {
            primitive.sides = Count(Number());
            if (primitive.sides < 3) Fail("needs at least 3");
        } else if (word == "taper") {
            primitive.taper = Number();
        } else if (word == "smooth" || word == "sharp") {
            (word == "smooth" ? primitive.smooth : primitive.sharp) = true;
        } else {
            Fail("is no modifier");
        }
    }

    std::string_view file;
    std::vector<std::string_view> words;
    size_t next = 0;
    std::string_view word;  ///< The shape or modifier being read.
    Primitive primitive;
};

}  // namespace

std::vector<ModelSource> SplitModels(std::string_view file, std::string_view text) {
    std::vector<ModelSource> models;
    ForEachLine(text, 1, [&](std::string_view line, int number) {
        // The test is on the bare prefix, so a slip such as "models cat" is reported as a bad
        // heading instead of joining the model above.
        if (line.starts_with("model")) {
            const auto words = Split(line, " \t\r");
            if (words.size() != 2 || words[0] != "model") throw ContentError(file, number, "expected \"model NAME\"");
            models.push_back({.name = std::string(words[1]), .file = std::string(file), .line = number});
        } else if (!models.empty()) {
            models.back().body.append(line).push_back('\n');
        } else if (!line.empty()) {
            throw ContentError(file, number, "expected \"model NAME\"");
        }
    });
    return models;
}

std::vector<Primitive> ParsePrimitives(const ModelSource& source) {
    std::vector<Primitive> primitives;
    ForEachLine(source.body, source.line + 1, [&](std::string_view line, int number) {
        if (!line.empty()) primitives.push_back(LineReader(source.file, number, line).Read());
    });
    return primitives;
}

}  // namespace orvandel
