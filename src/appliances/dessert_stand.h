#pragma once
// A kitchen's dessert stand: a row of ready pieces the player drags to a
// customer who ordered the street's dessert. The stand shows as many pieces
// as the street's stored stock, always the last places of the row, so the
// next piece taken is the first one shown. A piece that leaves, served or
// binned, lowers the stock by one; a refill raises the stock and fills the
// stand again. The street's DessertRules say which dessert it is.
//
// Scene shape: the stand's children are the places in order, each a piece
// with a picture and a ProductDetails; shadowObj has one entry per place.

#include <memory>
#include <vector>

#include "platform/component.h"
#include "platform/event.h"
#include "platform/node.h"
#include "platform/sprite_renderer.h"
#include "state/stored_special.h"

namespace kalvette {

// Where a stand shows shadows: one marker under the next piece to be taken,
// one under every piece, or none.
enum class DessertShadows { kMarker, kPerPiece, kNone };

struct DessertRules {
  int city = 0;
  int productId = 0;
  AnyStoredInt unlocked;
  AnyStoredInt stock;
  int productRow = 0;  // the dessert's product row: level for pictures, price per piece
  const int* xp = nullptr;
  DessertShadows shadows = DessertShadows::kPerPiece;
  bool keepsStockWithPowerUp = true;  // the unlimited-dessert power-up spares the stock
};

// One upgrade level's pictures of the pieces, one per place.
struct SpecialItem2Upgrade {
  std::vector<std::shared_ptr<platform::Sprite>> sprites;
};

class SpecialItem2 : public platform::Component {
 public:
  static SpecialItem2* instance();

  platform::Ref<platform::Node> selectedPeace;  // the piece the kitchen picked up
  std::vector<platform::Ref<platform::SpriteRenderer>> specialItem2SpriteRenderer;
  std::vector<SpecialItem2Upgrade> specialItem2UpgradeSprites;  // by upgrade level
  std::vector<platform::Ref<platform::Node>> shadowObj;

  // What stands beside the stand whenever the dessert is on the menu (the
  // flan's caramel), pictured by the dessert's level; most stands have none.
  platform::Ref<platform::SpriteRenderer> companion;
  std::vector<std::shared_ptr<platform::Sprite>> companionSprites;  // by upgrade level

  const DessertRules* rules = nullptr;
  // Raised whenever a fill leaves a piece on the stand, whoever asked for it: what
  // stands over the empty stand (its refill button) makes way for the pieces.
  platform::Event<> filled;

  // Shows the stored stock as servable pieces; never hides one.
  void Fill();
  // The piece in selectedPeace was served or binned.
  void ResetAfterRightDelivery();
  // A piece lifted from the stand came back unserved: under per-piece
  // shadows its place shows its shadow again. Anything else is left alone.
  void PieceBack(const platform::Node& piece) const;

  int Places() const { return static_cast<int>(specialItem2SpriteRenderer.size()); }
  // The place of the next piece to be taken.
  int NextPlace() const;
  bool Unlocked() const { return rules && rules->unlocked.Get() != 0; }

  void Awake() override;
  void Start() override { Fill(); }
  // The companion goes with the stand (the chef challenge hides the stand).
  void OnDisable() override;

 private:
  void ShowCompanion() const;
  platform::Node& Piece(int place) const;
  void ShowShadow(int place, bool shown) const;
  bool PowerUpOn() const;
};

}  // namespace kalvette
