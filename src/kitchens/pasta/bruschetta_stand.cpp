#include "kitchens/pasta/bruschetta_stand.h"

#include "appliances/pan_cooking_rows.h"
#include "platform/scene.h"
#include "state/stored_desserts.h"

namespace kalvette {
namespace {
constexpr int kBruschettaRow = 4;  // the street's product row
}

SpecialItem1* SpecialItem1::instance() { return platform::Instance<SpecialItem1>::Get(); }

void SpecialItem1::Awake() {
  if (!platform::Instance<SpecialItem1>::Get()) platform::Instance<SpecialItem1>::Set(this);
  if (Global::IsSpecialItem_1_Unlocked.Get() == 0) return;
  int level = rows::Stored(rows::Product(kBruschettaRow, 0));
  if (level < 0 || level >= static_cast<int>(specialItem1UpgradeSprites.size())) return;
  for (auto& picture : specialItem1SpriteRenderer)
    picture->sprite = specialItem1UpgradeSprites[static_cast<size_t>(level)];
}

void SpecialItem1::ResetAfterRightDelivery() {
  int stock = Global::SI_1_Count.Get();
  if (stock < 1) return;
  Global::SI_1_Count.Set(stock - 1);
  if (selectedPeace) selectedPeace->SetActive(false);
  selectedPeace = {};
}

}  // namespace kalvette
