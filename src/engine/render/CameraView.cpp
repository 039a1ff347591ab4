#include "engine/render/MeshRenderer.h"
#include "engine/render/Particles.h"
#include "engine/ui/Image.h"

namespace orvandel {

void RawImage::Paint(Painter&) {}
void MeshGraphic::Paint(Painter&) {}
void ParticleSystem::Play() {}
void ParticleSystem::Stop() {}
void ParticleSystem::Clear() {}
bool ParticleSystem::IsPlaying() const { return false; }
void ParticleSystem::Paint(Painter&) {}
void LineRenderer::Paint(Painter&) {}

}  // namespace orvandel
