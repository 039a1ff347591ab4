#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace orvandel {

class ScrollView;

/// The rows of a ranking, one below the other in a scroll view. Only those in view are active, so the others cost
/// neither layout nor drawing, however long the ranking is.
class RowList final : public Component {
public:
    /// Appends a copy of the template, whose root must have a height.
    Node& Add(const Template& rowTemplate);
    template <class Row>
    Row& Add(const Template& rowTemplate) {
        return *Add(rowTemplate).Get<Row>();
    }
    /// Destroys the rows and returns to the top.
    void Clear();
    bool ShowsWhole(const Node& row) const;

    Ref<ScrollView> scrollView;
    /// Shown while there is no row; optional.
    Ref<Node> emptyNote;
    float spacing = 12;

private:
    /// A stretch of the list, measured down from its head.
    struct Span {
        float top, bottom;
    };

    void OnFirstFrame() override;
    void OnFrame() override { ActivateRowsInView(); }
    void ActivateRowsInView();
    static Span SpanOf(const Node& row);
    Span View() const;

    std::vector<Ref<Node>> rows;
};

}  // namespace orvandel
