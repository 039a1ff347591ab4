#pragma once

#include "play/catalogue/LevelContent.h"
#include "play/catalogue/ModelPicking.h"

namespace orvandel {

/// Turns a level file's tag string, such as "[fruit:10][coin:3]", into the templates to place.
class LevelFileBuilderHelp {
public:
    struct LevelTagInfo {
        std::string tag;
        int count = 0;  ///< Triples.
    };

    /// Takes the `levelFileChess` of the level being built.
    explicit LevelFileBuilderHelp(std::string_view tagString);

    /// Leaves out, and logs, each piece without a whole count.
    static std::vector<LevelTagInfo> ParseTags(std::string_view tagString);

    /// One template a triple, in the order of the tags.
    ModelList levelChessList;

private:
    void ReadModelInfo();
    ModelList PickTagChess(const std::vector<LevelTagInfo>& tags) const;
    /// What a tag stands for, in the order in which it is dealt out; nothing for an unknown tag.
    ModelList CandidatesOf(const std::string& tag) const;

    std::vector<TagClass> tagList;
};

}  // namespace orvandel
