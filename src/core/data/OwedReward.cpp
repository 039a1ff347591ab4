#include "core/data/OwedReward.h"

#include "core/GameManager.h"
#include "core/data/GameUserData.h"
#include "core/net/RequestApiManager.h"
#include "engine/app/App.h"
#include "engine/storage/Json.h"
#include "home/page/HomeUI.h"

namespace orvandel::OwedReward {
namespace {

constexpr std::string_view kKey = "activity_owed_reward";

struct Debt : CommonRewardModel {
    static void Describe(auto& self, auto& visit) {
        visit("coins", self.coins);
        visit("tip", self.tip);
        visit("freeze", self.freeze);
    }
};

Debt Read() { return RequestApiManager::JsonDeserializeObject<Debt>(App::Prefs().GetString(kKey)).value_or(Debt()); }

std::optional<Debt> Take() {
    if (!App::Prefs().HasKey(kKey)) return std::nullopt;
    const Debt debt = Read();
    App::Prefs().DeleteKey(kKey);
    return debt;
}

}  // namespace

void Owe(const CommonRewardModel& reward) {
    const Debt before = Read();
    const Debt after{{before.coins + reward.coins, before.tip + reward.tip, before.freeze + reward.freeze}};
    App::Prefs().SetString(kKey, ToJson(after));
}

void FlyIn() {
    const Ref<HomeUI> home = GameManager::Instance().homeUI;
    if (!home) return Credit();
    if (const auto debt = Take()) home->AddFlyItem(debt->coins, debt->tip, debt->freeze);
}

void Credit() {
    if (const auto debt = Take()) GameUserData::Instance().AddRewardModel(*debt);
}

}  // namespace orvandel::OwedReward
