/*
 * Stacks rows down a scroll view and keeps active those that overlap its visible stretch. Add
 * places a row by the bottom of the last one and lengthens the content, and scrolling and each
 * frame then update which rows are active. All comparisons use spans measured down from the head
 * of the list.
 */
#include "social/standings/RowList.h"

#include "engine/ui/ScrollView.h"

namespace orvandel {

Node& RowList::Add(const Template& rowTemplate) {
    auto made = std::make_unique<Node>(rowTemplate.name + "(Clone)");
    rowTemplate.build(*made);
    // With a spacing of 12 and rows 100 high, the first spans 12 to 112 and the second starts at
    // 124.
    const float top = spacing + (rows.empty() ? 0 : SpanOf(*rows.back()).bottom);
    made->SetAnchors({0, 1}, {1, 1});
    made->SetPivot({0.5f, 1});
    made->SetAnchoredPosition({0, -top});
    // Checks the lower edge only; ActivateRowsInView settles the rest.
    made->SetActive(top < View().bottom);

    Node& content = *scrollView->content;
    Node& row = content.Adopt(std::move(made));
    rows.emplace_back(row);
    content.SetSizeDelta({content.SizeDelta().x, SpanOf(row).bottom + spacing});
    if (emptyNote) emptyNote->SetActive(false);
    return row;
}

void RowList::Clear() {
    // The member is emptied first, so it holds no row that is being destroyed.
    for (const Ref<Node>& row : std::exchange(rows, {})) row->DestroyNow();
    Node& content = *scrollView->content;
    content.SetSizeDelta({content.SizeDelta().x, 0});
    content.SetAnchoredPosition({0, 0});
    scrollView->StopMovement();
    if (emptyNote) emptyNote->SetActive(true);
}

bool RowList::ShowsWhole(const Node& row) const {
    const Span span = SpanOf(row), view = View();
    return span.top >= view.top && span.bottom <= view.bottom;
}

// The view may move later in the frame than this component's turn.
void RowList::OnFirstFrame() {
    scrollView->onValueChanged.Subscribe(*this, [this](Vec2) { ActivateRowsInView(); });
}

void RowList::ActivateRowsInView() {
    const Span view = View();
    for (const Ref<Node>& row : rows) {
        const Span span = SpanOf(*row);
        // A row that merely touches an edge stays inactive.
        const bool inView = span.bottom > view.top && span.top < view.bottom;
        if (inView != row->IsActive()) row->SetActive(inView);
    }
}

RowList::Span RowList::SpanOf(const Node& row) {
    // Positions grow upward, so a row 124 below the head has y -124.
    const float top = -row.AnchoredPosition().y;
    return {top, top + row.SizeDelta().y};
}

RowList::Span RowList::View() const {
    // Scrolling down moves the content up, so its y is already the distance scrolled.
    const float top = scrollView->content->AnchoredPosition().y;
    return {top, top + scrollView->GetNode().Size().y};
}

}  // namespace orvandel
