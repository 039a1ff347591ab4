#include "engine/render/ShotCache.h"

#include "engine/scene/Time.h"

namespace orvandel {
namespace {

constexpr int kSamples = 4;
/// The largest picture that software GL smooths even in motion, unless a larger one has already taken the frame's time.
constexpr int kSmallPicture = 320 * 320;
constexpr int kFramesToRest = 8;
constexpr int kPicturesKeptUnused = 120;

struct MultisampleTarget {
    explicit MultisampleTarget(glm::ivec2 size) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
        const auto attach = [&](const Gl::Renderbuffer& buffer, GLenum format, GLenum attachment) {
            glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
            glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
        };
        attach(color, GL_RGBA8, GL_COLOR_ATTACHMENT0);
        attach(depth, GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
    }

    Gl::Renderbuffer color, depth;
    Gl::Framebuffer framebuffer;
};

/// Below this many pixels a copy is drawn as a shape, in the same pass as the rest of the picture: a blit makes
/// software GL finish what came before it and wake all its threads once more, which costs far more than so few pixels.
constexpr int kSmallCopy = 256 * 256;

constexpr std::string_view kCopyVertexShader = R"(
void main() {
    // One triangle over the whole viewport, of which the scissor keeps the part to copy.
    vec2 corner = vec2(float(gl_VertexID & 1), float(gl_VertexID >> 1)) * 4.0 - 1.0;
    gl_Position = vec4(corner, 0.0, 1.0);
})";

constexpr std::string_view kCopyFragmentShader = R"(
uniform highp sampler2D picture;
uniform highp ivec2 corner;
out vec4 pixel;
void main() { pixel = texelFetch(picture, ivec2(gl_FragCoord.xy) - corner, 0); })";

/// Of a picture that shows `drawn`, the pixels to draw again to show `wanted`, and the shot that it then shows. Where
/// the ground stays, only what changed is drawn again, unless the picture was smoothed: then all that the shots reach,
/// so that no part of it stays smooth beside the rest.
std::pair<Rect, Shot> Redrawn(const Shot& drawn, const Shot& wanted, glm::ivec2 size, bool keepsGround, bool smooth) {
    if (!keepsGround) return {Rect{Vec2(0), size}, wanted};
    if (smooth) return {Spanning(drawn.Reach(size), wanted.Reach(size)), wanted};
    return drawn.ChangeTo(wanted, size);
}

}  // namespace

/// Copies texels to the same pixels that a blit would, unchanged.
struct ShotCache::Copier {
    Copier() : program(kCopyVertexShader, kCopyFragmentShader) {}

    Gl::Program program;
    const GLint picture = program.Uniform("picture"), corner = program.Uniform("corner");
    Gl::VertexArray layout;
};

struct ShotCache::Picture {
    std::optional<Gl::Target> target;
    std::optional<MultisampleTarget> samples;
    /// The last shot that was asked for, and the one that is shown. The target holds the latter unless it was drawn
    /// straight onto the screen.
    Shot latest, drawn;
    bool smooth = false, hasUnderlay = false, inTarget = false;
    /// For the latest shot.
    bool resized = false, wantsSmooth = false;
    int changedInFrame = 0, shownInFrame = -kFramesToRest, shownInPicture = 0;
};

ShotCache::ShotCache() : software(Gl::IsSoftware()) {}
ShotCache::~ShotCache() = default;

ShotCache::Picture& ShotCache::Follow(const Painter& painter, const Object& owner, Shot shot, glm::ivec2 size,
                                      bool hasUnderlay) {
    const int number = painter.PictureNumber(), frame = Time::FrameCount();
    if (std::exchange(sweptAt, number) != number)
        std::erase_if(pictures,
                      [&](const auto& entry) { return number - entry.second->shownInPicture > kPicturesKeptUnused; });
    std::unique_ptr<Picture>& slot = pictures[{owner.GetHandle().slot, owner.GetHandle().generation}];
    if (!slot) slot = std::make_unique<Picture>();
    Picture& picture = *slot;

    picture.resized = !picture.target || picture.target->Size() != size;
    const bool changed = picture.resized || hasUnderlay || shot != picture.latest;
    if (changed) picture.changedInFrame = frame;
    const bool inMotion = picture.shownInFrame == frame - 1 && frame - picture.changedInFrame < kFramesToRest;
    const bool small = size.x * size.y <= kSmallPicture;
    if (changed && inMotion && !small) busyAt = number;
    picture.wantsSmooth = !software || !inMotion || (small && busyAt != number);
    picture.shownInFrame = frame;
    picture.shownInPicture = number;
    if (changed) picture.latest = std::move(shot);
    return picture;
}

const Gl::Target& ShotCache::Get(Painter& painter, const Object& owner, Shot shot, glm::ivec2 size,
                                 const std::function<void()>& underlay) {
    Picture& picture = Follow(painter, owner, std::move(shot), size, underlay != nullptr);
    Update(painter, picture, size, underlay);
    return *picture.target;
}

void ShotCache::Show(Painter& painter, const Object& owner, Shot shot, const Rect& canvasRect,
                     const std::function<void()>& underlay) {
    const glm::ivec2 size(painter.Viewport().Size());
    Picture& picture = Follow(painter, owner, std::move(shot), size, underlay != nullptr);
    if (picture.wantsSmooth || picture.resized || underlay || picture.hasUnderlay) {
        Update(painter, picture, size, underlay);
        return CopyToScreen(painter, *picture.target, canvasRect);
    }

    // The screen shows the drawn shot, from the target or drawn there directly.
    const Shot &wanted = picture.latest, &drawn = picture.drawn;
    if (!drawn.Resembles(wanted, size)) {
        const bool keepsGround = wanted.ground && drawn.SharesSettingWith(wanted);
        auto [pixels, shown] = Redrawn(drawn, wanted, size, keepsGround, picture.smooth);
        picture.drawn = std::move(shown);
        picture.smooth = picture.inTarget = false;
        if (!pixels.Empty())
            painter.NoteChanged(picture.target->color.Id(), {pixels.min / Vec2(size), pixels.max / Vec2(size)});
    }
    if (picture.inTarget) return CopyToScreen(painter, *picture.target, canvasRect);
    // Opaque, the shot hides whatever lies beneath it, which is then neither cleared nor drawn.
    painter.DrawOnPicture([this, &painter, onScreen = picture.drawn] { return pass.Draw(onScreen, painter.Allowed()); },
                          canvasRect, picture.target->color.Id(), {Vec2(0), Vec2(1)}, true, true);
}

void ShotCache::Update(Painter& painter, Picture& picture, glm::ivec2 size, const std::function<void()>& underlay) {
    const bool smooth = picture.wantsSmooth;
    const Shot &wanted = picture.latest, &drawn = picture.drawn;
    const bool isReusable = !picture.resized && !underlay && !picture.hasUnderlay && picture.inTarget;
    if (isReusable && (smooth ? picture.smooth && drawn == wanted : drawn.Resembles(wanted, size))) return;

    // A smoothed picture is copied from the samples, which do not hold the last one.
    const bool keepsGround = isReusable && !smooth && wanted.ground && drawn.SharesSettingWith(wanted);
    auto [pixels, shown] = Redrawn(drawn, wanted, size, keepsGround, picture.smooth);
    picture.drawn = std::move(shown);
    picture.smooth = smooth;
    picture.hasUnderlay = underlay != nullptr;
    picture.inTarget = true;
    if (pixels.Empty()) return;
    const bool resized = picture.resized;
    painter.DrawOffscreen([&] {
        if (resized) {
            picture.target.emplace(size);
            picture.samples.reset();
        }
        return Draw(picture, pixels, underlay);
    });
    const Rect redrawn = resized || picture.smooth ? Rect{Vec2(0), size} : pixels;
    painter.NoteChanged(picture.target->color.Id(), {redrawn.min / Vec2(size), redrawn.max / Vec2(size)});
}

void ShotCache::CopyToScreen(Painter& painter, const Gl::Target& picture, const Rect& canvasRect) {
    if (!copier) copier = std::make_unique<Copier>();
    const GLuint framebuffer = picture.framebuffer.Id(), texture = picture.color.Id();
    const glm::ivec2 corner = painter.Viewport().min;
    painter.DrawOnPicture(
        [&painter, &copier = *copier, framebuffer, texture, corner] {
            const Rect pixels = painter.Allowed();
            const glm::ivec2 from = glm::ivec2(pixels.min) - corner, to = glm::ivec2(pixels.max) - corner;
            if ((to.x - from.x) * (to.y - from.y) <= kSmallCopy) {
                glDisable(GL_BLEND);
                copier.program.Use();
                glUniform1i(copier.picture, 0);
                glUniform2i(copier.corner, corner.x, corner.y);
                glActiveTexture(GL_TEXTURE0);
                glBindTexture(GL_TEXTURE_2D, texture);
                glBindVertexArray(copier.layout.Id());
                glDrawArrays(GL_TRIANGLES, 0, 3);
                glBindVertexArray(0);
                return 1;
            }
            // On software GL a blit takes a fraction of the time of a textured rectangle.
            glDisable(GL_SCISSOR_TEST);
            glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
            glBlitFramebuffer(from.x, from.y, to.x, to.y, from.x + corner.x, from.y + corner.y, to.x + corner.x,
                              to.y + corner.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
            return 1;
        },
        canvasRect, texture, {Vec2(0), Vec2(1)}, false, true);
}

void ShotCache::Foresee(const Object& owner, const Shot& shot, glm::ivec2 size) {
    const auto picture = pictures.find({owner.GetHandle().slot, owner.GetHandle().generation});
    const bool kept = picture != pictures.end() && picture->second->target && picture->second->target->Size() == size &&
                      picture->second->drawn.Resembles(shot, size);
    if (!kept) pass.Foresee(shot);
}

int ShotCache::Draw(Picture& picture, const Rect& pixels, const std::function<void()>& underlay) {
    picture.target->Bind();
    if (!picture.smooth) return pass.Draw(picture.drawn, pixels, underlay);

    const glm::ivec2 size = picture.target->Size();
    if (!picture.samples) picture.samples.emplace(size);
    glBindFramebuffer(GL_FRAMEBUFFER, picture.samples->framebuffer.Id());
    const int drawCalls = pass.Draw(picture.drawn, pixels, underlay);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, picture.target->framebuffer.Id());
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    return drawCalls;
}

}  // namespace orvandel
