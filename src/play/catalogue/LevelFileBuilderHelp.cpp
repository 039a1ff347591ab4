/*
 * Expands a tag string into a flat list of template names while the object is constructed. The tag
 * table is loaded first, because resolving a tag that names a group searches it; then the string
 * is parsed and each tag deals out its candidates. A piece that cannot be parsed or a tag without
 * candidates drops out and leaves the rest alone.
 */
#include "play/catalogue/LevelFileBuilderHelp.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

#include "core/GameManager.h"
#include "core/util/CommonUtil.h"
#include "engine/base/Log.h"
#include "engine/base/Split.h"
#include "play/catalogue/PropManager.h"

namespace orvandel {
namespace {

constexpr std::string_view kOrdinaryPickTag = "99999";

bool IsTemplate(const std::string& name) {
    const ModelList& models = GameManager::Instance().chessModels;
    return PropManager::Instance().propObjDic.contains(name) || std::ranges::find(models, name) != models.end();
}

// Succeeds only when the number fills the whole text: "10" gives 10, while "10x", " 10" and an
// empty text fail.
bool ReadCount(std::string_view digits, int& count) {
    const char* end = digits.data() + digits.size();
    const auto [stop, error] = std::from_chars(digits.data(), end, count);
    return error == std::errc() && stop == end;
}

}  // namespace

LevelFileBuilderHelp::LevelFileBuilderHelp(std::string_view tagString) {
    ReadModelInfo();
    levelChessList = PickTagChess(ParseTags(tagString));
}

std::vector<LevelFileBuilderHelp::LevelTagInfo> LevelFileBuilderHelp::ParseTags(std::string_view tagString) {
    std::string text(tagString);
    std::erase(text, '[');
    std::vector<LevelTagInfo> tags;
    for (std::string_view piece : SplitAt(text, ']')) {
        if (piece.empty()) continue;
        // The parts are views into `text`, so the tag is copied into a string of its own before it
        // leaves this function.
        const std::vector<std::string_view> parts = SplitAt(piece, ':');
        LevelTagInfo info{std::string(parts[0])};
        if (parts.size() < 2 || !ReadCount(parts[1], info.count)) {
            Log::Info("出错了");
            continue;
        }
        Log::Info(fmt::format("chess->{0}:{1}", info.tag, info.count));
        tags.push_back(std::move(info));
    }
    return tags;
}

void LevelFileBuilderHelp::ReadModelInfo() { tagList = LevelContent::LoadTagTable(); }

ModelList LevelFileBuilderHelp::PickTagChess(const std::vector<LevelTagInfo>& tags) const {
    ModelList picked;
    for (const auto& [tag, count] : tags) {
        const ModelList candidates = CandidatesOf(tag);
        if (candidates.empty()) continue;
        // Deals the candidates round and round: three of them and a count of five give 0, 1, 2, 0,
        // 1.
        for (int i = 0; i < count; ++i) picked.push_back(candidates[i % candidates.size()]);
    }
    return picked;
}

ModelList LevelFileBuilderHelp::CandidatesOf(const std::string& tag) const {
    if (tag == kOrdinaryPickTag) return ModelPicking::PickEnableChess(ModelPicking::Purpose::LevelFile);
    if (tag == "coin") return {GameManager::Instance().coinModel};
    if (tag == "magnet") return {PropManager::Instance().magnetPrefab};
    // An exact prop or model name wins over a group with the same id.
    if (IsTemplate(tag)) return {tag};

    const auto group = std::ranges::find(tagList, tag, &TagClass::id);
    if (group == tagList.end()) return {};
    ModelList candidates;
    // Group names that match no prop or model are dropped, so a group can come out empty and its
    // tag then adds nothing.
    std::ranges::copy_if(group->models, std::back_inserter(candidates), IsTemplate);
    CommonUtil::Shuffle(candidates);
    return candidates;
}

}  // namespace orvandel
