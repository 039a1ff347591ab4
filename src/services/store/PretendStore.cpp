/*
 * Plays a store through a confirmation dialog and reports outcomes from posted tasks. A confirmed
 * purchase goes from Confirm to Grant, which writes it to a list in the preferences before Answer
 * tells the game. Once the receiver has returned, the entry is struck off. Initialize answers
 * again for whatever the list still holds, so a purchase survives a quit between payment and
 * delivery.
 */
#include "services/store/PretendStore.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/app/App.h"
#include "engine/base/Split.h"
#include "engine/storage/Preferences.h"
#include "services/ServiceKeys.h"
#include "services/ServiceScreen.h"
#include "widgets/Kit.h"

namespace orvandel {
namespace {

using enum PurchaseOutcome::Status;

/// The products that were paid for and not yet handed to the game, one a line.
constexpr std::string_view kUngrantedKey = ServiceKeys::StoreUngranted;

// Keeps duplicates, since a consumable bought twice is owed twice. An empty text gives an empty
// list.
std::vector<std::string> Ungranted() {
    const std::string list = App::Prefs().GetString(kUngrantedKey);
    std::vector<std::string> ids;
    for (std::string_view id : SplitAt(list, '\n'))
        if (!id.empty()) ids.emplace_back(id);
    return ids;
}

void KeepUngranted(const std::vector<std::string>& ids) {
    if (ids.empty()) return App::Prefs().DeleteKey(kUngrantedKey);
    App::Prefs().SetString(kUngrantedKey, fmt::format("{}", fmt::join(ids, "\n")));
}

Widget ConfirmationView(const ProductDefinition& item, const Product& offer, Callback<> onBuy, Callback<> onBack) {
    Widget goods = Well(300).Holding(
        Icon(item.picture, 240).Pin(Edge::kLeft, 36),
        Column(6, Label(item.title, 54).Width(460), Figure(offer.priceText, 80, Theme::InkOn(Tone::Go))).At(140, 0));
    Widget buttons = Row(30, PushButton("Back", Tone::Plain, std::move(onBack)).Named("CancelPurchase").Size(360, 160),
                         PushButton("Buy", Tone::Go, std::move(onBuy)).Named("ConfirmPurchase").Size(410, 160));
    return Layer(Wash(Color{0, 0, 0, 0.75f}).Blocking(),
                 Dialog({.title = "Pretend Store", .frame = Tone::Chrome, .titlePlate = Tone::Plain}, std::move(goods),
                        Paragraph("This is not a real purchase. No money is charged.", kDialogContentWidth),
                        std::move(buttons)));
}

}  // namespace

void PretendStore::Initialize(std::vector<ProductDefinition> given, Callback<const PurchaseOutcome&> listener) {
    definitions = std::move(given);
    receiver = std::move(listener);
    // Comes last because Answer looks the product up in the definitions at once, and its task then
    // calls the receiver.
    for (const std::string& id : Ungranted()) Answer(id, Purchased);
}

const ProductDefinition* PretendStore::Find(std::string_view id) const {
    const auto found = std::ranges::find(definitions, id, &ProductDefinition::id);
    return found == definitions.end() ? nullptr : &*found;
}

Product PretendStore::GetProduct(std::string_view id) const {
    const ProductDefinition* definition = Find(id);
    if (!definition) return {.id = std::string(id)};
    // Rounds to whole cents, which removes the noise of a float: 4.99f is about 4.9899998, times
    // 100 rounds to 499, and that gives 4.99 and "$4.99".
    const double price = std::round(definition->price * 100.0) / 100;
    return {definition->id, "USD", price, fmt::format("${:.2f}", price)};
}

void PretendStore::Purchase(std::string_view id) {
    const ProductDefinition* found = Find(id);
    // One dialog at a time: a request made while a card is open fails and leaves that card as it
    // is.
    if (!found || card) return Answer(id, Failed);
    // Wraps a button's action so that the card is gone before the action runs. A second press
    // finds no card and does nothing, so one dialog gives one outcome.
    const auto closing = [this](auto then) {
        return Callback<>(life, [this, then] {
            if (!card) return;
            card->DestroyNow();
            then();
        });
    };
    // The callbacks hold copies of the definition and the id, because `found` points into a vector
    // that another Initialize would replace.
    card = OpenServiceScreen("PretendStore",
                             ConfirmationView(*found, GetProduct(id), closing([this, item = *found] { Confirm(item); }),
                                              closing([this, id = found->id] { Answer(id, Cancelled); })));
}

void PretendStore::Confirm(const ProductDefinition& definition) {
    // Checked first, so a set failure also wins over the deferral of subscriptions.
    if (failure) return Answer(definition.id, Failed, *failure);
    if (defersSubscriptions && definition.type == ProductType::Subscription) return Answer(definition.id, Deferred);
    Grant(definition.id);
}

void PretendStore::Grant(std::string_view id) {
    std::vector<std::string> ids = Ungranted();
    ids.emplace_back(id);
    // Must be saved before the answer is posted; otherwise a quit in between would lose the
    // purchase.
    KeepUngranted(ids);
    Answer(id, Purchased);
}

void PretendStore::Answer(std::string_view id, PurchaseOutcome::Status status, int error) {
    // The product is looked up now, while the view of the id is still valid, and the task owns the
    // result.
    App::Post({life, [this, outcome = PurchaseOutcome{GetProduct(id), status, error}] {
                   // The game grants the purchase in this same commit, so that a kill leaves it either granted and
                   // struck from the list, or kept to be handed over again.
                   const Preferences::Batch together(App::Prefs());
                   receiver(outcome);
                   if (outcome.status != Purchased) return;
                   // Read again after the receiver has run, since it may have caused another grant
                   // that an older copy would overwrite.
                   std::vector<std::string> ids = Ungranted();
                   // Strikes one entry per outcome: with the same id listed twice, the first
                   // answer leaves one for the second.
                   if (const auto heard = std::ranges::find(ids, outcome.product.id); heard != ids.end())
                       ids.erase(heard);
                   KeepUngranted(ids);
               }});
}

}  // namespace orvandel
