// The parcel counter and its dropped items.
#include "restaurant/packing_parcel.h"

#include "cooking/hint_hand.h"
#include "cooking/steps.h"
#include "restaurant/packing.h"
#include "restaurant/packing_pickers.h"

// Runs the parcel counter, where items are dragged into a bag and counted. Main_ControllerParacel
// dresses the displays with the box and decoration chosen in the packing scene and sets up the
// hints. Each Item_Dragable reports its contact with the bag by raising the shared PackingCount,
// and the item that completes the count shows the Next button. The controller's Start must run
// before the first drop, because it sets instance and clears the count.
engine::CRef<Main_ControllerParacel> Main_ControllerParacel::instance;

namespace {
// An index without a picture leaves all the displays unchanged.
void ShowAll(std::vector<engine::ObjRef>& displays, const std::vector<std::string>& pictures, int i) {
  if (i < 0 || i >= int(pictures.size())) return;
  for (auto& d : displays) cooking::SetPicture(d, pictures[i]);
}
void SetOrder(engine::GameObject* o, int order) {
  if (o && o->sprite) o->sprite->order = order;
}
}  // namespace

void Main_ControllerParacel::Start() {
  instance = this;
  PackingCount = 0;
  ShowAll(Box, Box_Sprite, Packing_Controller::ChosenBox());
  ShowAll(Flower, Flower_Sprite, Packing_Controller::ChosenFlower());
  // Shine follows the decoration, not the box, so its pictures must be in the same order as those
  // of Flower.
  ShowAll(Shine, Shine_Sprite, Packing_Controller::ChosenFlower());
  // hints: each item on the shelf into the bag, one after the other (an item in the bag is
  // gone), then Next once the bag is full; on the sticker panel, the first sticker onto the bag
  // until one is stuck on, then the button to the counter
  engine::GameObject* bag = engine::FindWithTag("Player");
  for (Item_Dragable* item : engine::RT().FindObjectsOfType<Item_Dragable>(true))
    cooking::Hint(Hand).Drag(item->gameObject(), bag);
  cooking::Hint(NextHand).Tap(NextbtnCounter);
  if (auto* sticker = engine::RT().FindObjectOfType<Drag_ItemRovan>(true)) {
    cooking::Hint(StickerHand).Drag(sticker->gameObject(), bag);
    // The condition runs after Start has returned, so it keeps its own copy of the reference. A
    // placed sticker becomes a child of this spot, which is what the child count detects.
    engine::ObjRef spot = sticker->obj;
    cooking::Hint(NextHand).Tap(Done).When([spot] { return spot && spot->childCount() > 0; });
  }
  cooking::Show(NextHand);
}
void Main_ControllerParacel::OnClickNextCounterFunction() {
  cooking::Hide(AssetHAndler1);
  cooking::Hide(NextbtnCounter);
}

void Item_Dragable::Start() {
  SortingOrderCustom = 20;
}

// A held item is raised to 50 to draw above the others, and OnTouchUp puts it back to 20. The
// children of "Box" go to 55 and 60 to stay above the box itself. "Plate" is not raised: it stores
// its present order, so the release changes nothing.
void Item_Dragable::OnTouchDown() {
  engine::GameObject* o = gameObject();
  if (o->name == "Plate") {
    if (o->sprite) SortingOrderCustom = o->sprite->order;
    return;
  }
  SetOrder(o, 50);
  if (o->name == "Box") {
    if (o->childCount() > 0) SetOrder(o->GetChild(0), 55);
    if (o->childCount() > 1) SetOrder(o->GetChild(1), 60);
  }
  SortingOrderCustom = 20;
}
void Item_Dragable::OnTouchUp() {
  SetOrder(gameObject(), SortingOrderCustom);
}

void Item_Dragable::OnContactBegin(engine::GameObject* other) {
  if (!other || other->tag != "Player" || counted_) return;
  // The item is gone on the next frame; a second contact before then must not count it again.
  counted_ = true;
  Main_ControllerParacel* parcel = Main_ControllerParacel::instance.get();
  if (parcel) parcel->PackingCount += 1;
  if (Nextobject) {
    Nextobject->SetActive(true);
    // The jump ends where the object already is, so it hops on the spot to draw attention.
    engine::tween::LocalJump(Nextobject.get(), Nextobject->localPosition, 2, 1, 0.8f);
  }
  cooking::PlayerSound(&Sound_Effect::Drag_SoundPlay);
  // Testing for equality makes the tenth item alone trigger this; an eleventh would not repeat the
  // sound and particles.
  if (parcel && parcel->PackingCount == Main_ControllerParacel::kItemsToFill) {
    cooking::Show(parcel->NextbtnCounter);
    cooking::PlayerSound(&Sound_Effect::DrinkEating_Sound);
    cooking::PlayParticles(hit);
  }
  StartSequence(DestroyNextFrame());
}
// Waiting one frame lets the contact event finish while the item still exists.
engine::Sequence Item_Dragable::DestroyNextFrame() {
  co_await engine::NextFrame();
  engine::Destroy(gameObject());
}

DINER_REGISTER(Main_ControllerParacel, "Main_ControllerParacel") {
  using M = Main_ControllerParacel;
  r.Field("NextbtnCounter", &M::NextbtnCounter)
      .Field("AssetHAndler1", &M::AssetHAndler1)
      .Field("Hand", &M::Hand)
      .Field("StickerHand", &M::StickerHand)
      .Field("Done", &M::Done)
      .Field("NextHand", &M::NextHand)
      .Field("Box", &M::Box)
      .Field("Flower", &M::Flower)
      .Field("Shine", &M::Shine)
      .Field("Box_Sprite", &M::Box_Sprite)
      .Field("Flower_Sprite", &M::Flower_Sprite)
      .Field("Shine_Sprite", &M::Shine_Sprite)
      .Field("PackingCount", &M::PackingCount)
      .Method("OnClickNextCounterFunction", &M::OnClickNextCounterFunction)
      .Static("instance", &M::instance);
}
DINER_REGISTER(Item_Dragable, "Item_Dragable") {
  r.Field("SortingOrderCustom", &Item_Dragable::SortingOrderCustom)
      .Field("Nextobject", &Item_Dragable::Nextobject)
      .Field("hit", &Item_Dragable::hit);
}
