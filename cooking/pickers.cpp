// The topping source, the scroll hint and the page-snapping scroll view.
#include "cooking/pickers.h"

#include "cooking/topping_scene.h"

#include <algorithm>
#include <cmath>

#include "cooking/steps.h"
#include "core/game_manager.h"

// ---------------------------------------------------------------- topping source

namespace {
/// How a stamped piece of topping `n` is sized: scale, and whether it is mirrored or turned.
struct PieceLook {
  // Equal bounds mean a fixed size: the touch handler then uses the value directly and draws no
  // random number.
  float minScale, maxScale;  ///< uniform in [min, max]; min < 0 keeps the template's scale
  bool mirror = false, turn = false, okButton = false;
};
// Topping 9, for example, gets a fixed 0.5 and may be mirrored, while topping 12 gets a random
// scale between 0.25 and 0.5. A number outside 1 to 21 falls through to -1, which leaves the
// template's own scale in place.
PieceLook LookOf(int n) {
  if (n == 1) return {0.75f, 1};
  if (n >= 2 && n <= 4) return {0.5f, 0.65f};
  if (n == 5) return {0.5f, 0.5f};
  if (n == 6 || n == 7) return {0.7f, 0.9f};
  if (n >= 8 && n <= 10) return {0.5f, 0.5f, true};
  if (n >= 11 && n <= 14) return {0.25f, 0.5f};
  if (n >= 15 && n <= 19) return {0.4f, 0.4f, false, true};
  if (n == 20) return {1, 1, false, false, true};
  if (n == 21) return {1, 1, true};
  return {-1, -1};
}
}  // namespace

void ToppingSource::OnTouchDown() {
  if (gameObject()->tag != "topping" || GameManager::Instance()->_Generate != 1) return;
  if (!template_obj) return;
  engine::Vec3 w = engine::PointerWorld();
  w.z = 0;
  engine::GameObject* piece = engine::Instantiate(template_obj.get());
  piece->SetActive(true);
  piece->SetPosition(w);
  piece->SetRotation({0, 0, 0});

  // With no topping controller the number is 0, so LookOf keeps the template's scale and asks for
  // no mirroring, turning or OK button.
  ToppingScene* main = ToppingMain();
  PieceLook look = LookOf(main ? main->Topping_Count : 0);
  if (look.minScale >= 0) {
    float s =
        look.minScale == look.maxScale ? look.minScale : engine::RandomRange(look.minScale, look.maxScale);
    piece->SetLocalScale({s, s, 1});
  }
  if (look.mirror && piece->sprite && !flip_X.empty())
    piece->sprite->flipX = flip_X[engine::RandomRange(0, std::min<int>(2, flip_X.size()))];
  if (look.turn && !Rotation_value.empty())
    piece->SetLocalRotationZ(Rotation_value[engine::RandomRange(0, std::min<int>(2, Rotation_value.size()))]);
  if (look.okButton) BringOkIn();

  cooking::Play(click_s);
  // Each new piece starts as inside, so only a contact that ends during its own placement can get
  // it dropped. It must also be the last entry of templates_List, because the release in Update
  // drops the newest entry rather than lastObject.
  isMouseDown = true;
  insideToping = true;
  lastObject = piece;
  templates_List.push_back(piece);
  if (All_Burger) piece->SetParent(All_Burger.get(), true);
  // The bite masks of the eating scene cut stamped pieces away.
  if (piece->sprite) piece->sprite->mask = engine::MaskInteraction::VisibleOutsideMask;
  if (main) cooking::Hide(main->Burger_Press_Indication);
  // Raised before use, so each piece gets a higher order than the one stamped before it: from 11,
  // the first piece gets 12 and the second 13. Removing a piece does not lower the counter.
  count_layer += 1;
  cooking::SetOrder(piece, count_layer);
}

// The release is read from the pointer itself, not from a touch event on this object, so a
// placement also ends when the finger lifts somewhere else.
void ToppingSource::Update() {
  if (isMouseDown && lastObject) cooking::FollowFinger(lastObject);
  if (engine::RT().pointer().up) {
    // Copied before the flag is cleared, because the drop test below must know whether this
    // release ended a placement.
    const bool placing = isMouseDown;
    isMouseDown = false;
    // A piece that left the area while it followed the finger is thrown away. Only that one:
    // once the food moves on to packing every piece leaves the area, and the packing's own
    // touches must not throw the toppings off one by one.
    if (placing && !insideToping) cooking::DropNewest(templates_List);
    insideToping = true;
  }
}

// Only records that the area was left; the piece is dropped later, at release. This class has no
// contact-begin handler to set the flag back, so a piece that leaves the area and returns before
// release is still dropped.
void ToppingSource::OnContactEnd(engine::GameObject* other) {
  if (other->tag == "first" && gameObject()->tag == "topping") insideToping = false;
}

void ToppingSource::RemoveLastItem() {
  cooking::DropNewest(templates_List);
}

void ToppingSource::BringOkIn() {
  cooking::Show(Ok_Btn);
}

// ---------------------------------------------------------------- scroll hint

void ScrollHint::OnEnable() {
  if (!Container || !Container->rect) return;
  Container->rect->anchoredPosition.y = 14;
  engine::tween::AnchorMoveY(Container.get(), First_Value, 1);
  // The delay equals the length of the first move, so the second starts as the first ends. Change
  // the two durations together.
  Invoke("Stop_Anim", 1);
}

void ScrollHint::Stop_Anim() {
  if (Container && Container->rect) engine::tween::AnchorMoveY(Container.get(), Second_Value, 1);
}

// ---------------------------------------------------------------- page-snapping scroll view

void PageSnapScroll::Start() {
  engine::GameObject* view = gameObject();
  engine::GameObject* content = view->scroll ? engine::RT().Get(view->scroll->content) : nullptr;
  _container = content;
  _pageCount = content ? content->childCount() : 0;
  bool h = view->scroll && view->scroll->horizontal, v = view->scroll && view->scroll->vertical;
  // True both when neither direction is set and when both are, since neither case tells which axis
  // to page along.
  if (h == v) {
    engine::Log("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
    _horizontal = true;
  } else {
    _horizontal = h;
  }
  _lerp = false;
  // The order matters: SetPage does nothing until the page positions exist, and SetPageSelection
  // does nothing until InitPageSelection has decided whether icons are shown.
  SetPagePositions();
  SetPage(startingPage);
  InitPageSelection();
  SetPageSelection(startingPage);
  if (nextButton && nextButton->button) nextButton->button->AddListener([this] { NextScreen(); });
  if (prevButton && prevButton->button) prevButton->button->AddListener([this] { PreviousScreen(); });
}

// Centres the row of pages in the content and stores, for each page, the content position that
// brings it into view, which is the page's own position negated. With three horizontal pages of
// 800, the content is 2400 wide, the pages sit at x -800, 0 and 800, and the stored positions are
// 800, 0 and -800. Vertical pages run from top to bottom, so their signs are reversed.
void PageSnapScroll::SetPagePositions() {
  engine::GameObject* view = gameObject();
  engine::Vec2 size = view->rect ? engine::RT().RectSize(view) : engine::Vec2{};
  int s = static_cast<int>(_horizontal ? size.x : size.y);
  int n = _pageCount;
  // One page length is the upper limit for a fast swipe; a drag that long or longer settles on the
  // nearest page instead.
  _fastSwipeThresholdMaxLimit = s;
  _pagePositions.clear();
  engine::GameObject* c = _container.get();
  // Leaves _pagePositions empty, which the paging methods take as having no pages.
  if (!c || !c->rect) return;
  if (_horizontal) {
    c->rect->size = {float(n * s), 0};
    c->rect->anchoredPosition = {float(n * s / 2), 0};
  } else {
    c->rect->size = {0, float(n * s)};
    c->rect->anchoredPosition = {0, float(n * s / 2)};
  }
  for (int i = 0; i < n; ++i) {
    engine::Vec2 at = _horizontal ? engine::Vec2{float(s / 2 - n * s / 2 + i * s), 0}
                                  : engine::Vec2{0, float(n * s / 2 - s / 2 - i * s)};
    // A child without a rect is not moved, but its position is still stored, so that list indexes
    // keep matching page numbers.
    if (engine::GameObject* page = c->GetChild(i); page && page->rect) page->rect->anchoredPosition = at;
    _pagePositions.push_back({-at.x, -at.y});
  }
}

engine::Vec2 PageSnapScroll::ContainerPos() const {
  engine::GameObject* c = _container.get();
  return c && c->rect ? c->rect->anchoredPosition : engine::Vec2{};
}
void PageSnapScroll::SetContainerPos(engine::Vec2 p) {
  if (engine::GameObject* c = _container.get(); c && c->rect) c->rect->anchoredPosition = p;
}

void PageSnapScroll::SetPage(int index) {
  // Also protects the clamp below, whose upper bound would be -1 with no pages.
  if (_pagePositions.empty()) return;
  index = std::clamp(index, 0, _pageCount - 1);
  SetContainerPos(_pagePositions[index]);
  _currentPage = index;
}

void PageSnapScroll::LerpToPage(int index) {
  if (_pagePositions.empty()) return;
  index = std::clamp(index, 0, _pageCount - 1);
  _lerpTo = _pagePositions[index];
  _lerp = true;
  // The target becomes the current page at once, before the glide arrives, so a further step
  // during the glide counts from the target and not from the page still in view.
  _currentPage = index;
}

// Compares squared distances, which give the same order without a square root. With stored
// positions 800, 0 and -800 and the content at 350, the squares for the first two are 202500 and
// 122500, so page 1 is nearest.
int PageSnapScroll::GetNearestPage() const {
  if (_pagePositions.empty()) return _currentPage;
  engine::Vec2 p = ContainerPos();
  int best = _currentPage;
  float bestDist = INFINITY;
  for (int i = 0; i < static_cast<int>(_pagePositions.size()); ++i) {
    engine::Vec2 d = p - _pagePositions[i];
    float dist = d.x * d.x + d.y * d.y;
    if (dist < bestDist) {  // strict: on a tie the lower page wins
      bestDist = dist;
      best = i;
    }
  }
  return best;
}

void PageSnapScroll::Update() {
  if (!_lerp) return;
  // Each frame covers a share of the remaining distance, so the glide slows as it nears the page.
  // At rate 10 and 60 frames a second the share is about a sixth. The cap at 1 stops a long frame
  // from overshooting the target.
  float t = std::min(1.0f, decelerationRate * engine::DeltaTime());
  engine::Vec2 p = ContainerPos();
  p = p + (_lerpTo - p) * t;
  engine::Vec2 d = p - _lerpTo;
  // The shrinking steps would approach the target without quite landing, so within half a unit
  // (0.25 squared) the content snaps to it and the glide ends.
  if (d.x * d.x + d.y * d.y < 0.25f) {
    p = _lerpTo;
    _lerp = false;
    // The engine's scroll view has no momentum of its own, so there is none to stop.
    SetContainerPos(p);
    if (_showPageSelection) SetPageSelection(GetNearestPage());
    return;
  }
  SetContainerPos(p);
}

void PageSnapScroll::OnBeginDrag(engine::Vec2) {
  // Stops a running glide, which would otherwise keep pulling the content away from the finger.
  _lerp = false;
  _dragging = false;
}

void PageSnapScroll::OnDrag(engine::Vec2) {
  // The first drag event, not the start of the gesture, sets the time and position that OnEndDrag
  // measures from.
  if (!_dragging) {
    _dragging = true;
    _timeStamp = engine::RT().realTime();
    _startPosition = ContainerPos();
  } else if (_showPageSelection) {
    SetPageSelection(GetNearestPage());
  }
}

void PageSnapScroll::OnEndDrag(engine::Vec2) {
  engine::Vec2 p = ContainerPos();
  // The sign is chosen so that a positive distance means forward on either axis: content moving
  // left, or up, reveals the next page.
  float d = _horizontal ? _startPosition.x - p.x : p.y - _startPosition.y;
  bool quick = engine::RT().realTime() - _timeStamp < fastSwipeThresholdTime;
  float far = std::abs(d);
  // For example, with pages of 800 and a drag from 800 to 650, the distance is 150. Released after
  // 0.2 s, it counts as a swipe and goes to page 1; released after 1 s, it glides back to page 0,
  // which is still the nearest.
  if (quick && far > fastSwipeThresholdDistance && far < _fastSwipeThresholdMaxLimit) {
    if (d > 0)
      NextScreen();
    else
      PreviousScreen();
  } else {
    LerpToPage(GetNearestPage());
  }
  _dragging = false;
}

void PageSnapScroll::NextScreen() {
  // LerpToPage clamps the index, so a forward swipe on the last page glides back to that same
  // page.
  LerpToPage(_currentPage + 1);
  if (nextButton && nextButton->button) nextButton->button->interactable = false;
  if (prevButton && prevButton->button) prevButton->button->interactable = true;
}

void PageSnapScroll::PreviousScreen() {
  LerpToPage(_currentPage - 1);
  if (nextButton && nextButton->button) nextButton->button->interactable = true;
  if (prevButton && prevButton->button) prevButton->button->interactable = false;
}

void PageSnapScroll::InitPageSelection() {
  _showPageSelection = !unselectedPage.empty() && !selectedPage.empty() && pageSelectionIcons;
  _pageSelectionImages.clear();
  if (!_showPageSelection) return;
  // Icons are matched to pages by index, so a different count turns the whole display off rather
  // than marking a wrong icon.
  if (pageSelectionIcons->childCount() != _pageCount) {
    _showPageSelection = false;
    if (LogsIconMismatch())
      engine::Log("Different count of pages and selection icons - will not show page selection");
    return;
  }
  for (int i = 0; i < _pageCount; ++i) {
    engine::GameObject* icon = pageSelectionIcons->GetChild(i);
    if (!icon || !icon->image)
      engine::Log("Page selection icon at position " + std::to_string(i) + " is missing Image component");
    // Stored even when the icon or its image is missing, to keep indexes equal to page numbers;
    // SetPageSelection skips such entries.
    _pageSelectionImages.push_back(icon);
  }
}

void PageSnapScroll::SetPageSelection(int index) {
  // Drag events call this repeatedly, so an unchanged page returns early and pictures change only
  // when the nearest page does.
  if (!_showPageSelection || index == _previousPageSelectionIndex) return;
  auto picture = [this](int i, const std::string& pic) {
    if (i < 0 || i >= static_cast<int>(_pageSelectionImages.size())) return;
    if (engine::GameObject* icon = _pageSelectionImages[i].get(); icon && icon->image)
      icon->image->picture = pic;
  };
  // The index is -1 before the first selection, when there is no earlier icon to reset.
  if (_previousPageSelectionIndex >= 0) picture(_previousPageSelectionIndex, unselectedPage);
  picture(index, selectedPage);
  _previousPageSelectionIndex = index;
}

// ---------------------------------------------------------------- registration

DINER_REGISTER(ToppingSource, "Cooking.ToppingSource") {
  // These strings are the names by which SceneLink looks up fields, so renaming one breaks links
  // that use it even though the code still compiles.
  r.Field("template_obj", &ToppingSource::template_obj)
      .Field("templates_List", &ToppingSource::templates_List)
      .Field("lastObject", &ToppingSource::lastObject)
      .Field("isMouseDown", &ToppingSource::isMouseDown)
      .Field("insideToping", &ToppingSource::insideToping)
      .Field("flip_X", &ToppingSource::flip_X)
      .Field("Rotation_value", &ToppingSource::Rotation_value)
      .Field("Ok_Btn", &ToppingSource::Ok_Btn)
      .Field("All_Burger", &ToppingSource::All_Burger)
      .Field("click_s", &ToppingSource::click_s)
      .Field("count_layer", &ToppingSource::count_layer)
      .Method("RemoveLastItem", &ToppingSource::RemoveLastItem);
}
DINER_REGISTER(ScrollHint, "Cooking.ScrollHint") {
  r.Field("Container", &ScrollHint::Container)
      .Field("First_Value", &ScrollHint::First_Value)
      .Field("Second_Value", &ScrollHint::Second_Value)
      .Method("Stop_Anim", &ScrollHint::Stop_Anim);
}
DINER_REGISTER(PageSnapScroll, "Cooking.PageSnapScroll") {
  r.Field("startingPage", &PageSnapScroll::startingPage)
      .Field("fastSwipeThresholdTime", &PageSnapScroll::fastSwipeThresholdTime)
      .Field("fastSwipeThresholdDistance", &PageSnapScroll::fastSwipeThresholdDistance)
      .Field("decelerationRate", &PageSnapScroll::decelerationRate)
      .Field("prevButton", &PageSnapScroll::prevButton)
      .Field("nextButton", &PageSnapScroll::nextButton)
      .Field("unselectedPage", &PageSnapScroll::unselectedPage)
      .Field("selectedPage", &PageSnapScroll::selectedPage)
      .Field("pageSelectionIcons", &PageSnapScroll::pageSelectionIcons)
      .Method("NextScreen", &PageSnapScroll::NextScreen)
      .Method("PreviousScreen", &PageSnapScroll::PreviousScreen)
      .Method("SetPage", &PageSnapScroll::SetPage)
      .Method("LerpToPage", &PageSnapScroll::LerpToPage);
}
