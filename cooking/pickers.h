// Decoration pickers: the topping source that stamps pieces under the finger, the scroll
// hint that nudges a picker up and back, and the page-snapping scroll view.
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

class ToppingScene;

// ---------------------------------------------------------------- topping source

/// Stamps a piece of the chosen topping under the finger on each touch of its own object
/// (tag "topping") while `GameManager::_Generate` is 1; the piece follows the finger until
/// release and is removed when released off the area. `ToppingMain` is the scene's topping
/// controller whose `Topping_Count` sizes the pieces.
class ToppingSource : public engine::Controller {
 public:
  engine::ObjRef template_obj;                 ///< the template piece
  std::vector<engine::ObjRef> templates_List;  ///< stamped pieces, oldest first
  engine::ObjRef lastObject;                   ///< the piece being placed
  bool isMouseDown = false;                    ///< a piece follows the finger
  bool insideToping = false;                   ///< the piece has not left the area
  std::vector<bool> flip_X{false, true};       ///< random mirroring choices
  std::vector<float> Rotation_value{0, 0};     ///< random rotation choices, degrees
  engine::ObjRef Ok_Btn, All_Burger, click_s;
  int count_layer = 11;  ///< drawing order of the newest piece

  void OnTouchDown() override;
  void Update() override;
  void OnContactEnd(engine::GameObject* other) override;
  /// Removes the newest piece (bound to the delete button).
  void RemoveLastItem();

 protected:
  /// The scene's topping controller (its `Topping_Count`); each line's source names its own.
  virtual ToppingScene* ToppingMain() const = 0;
  /// Topping 20 brings up `Ok_Btn`: the burger shows it, the sandwich slides it in.
  virtual void BringOkIn();
};

// ---------------------------------------------------------------- scroll hint

/// Each time it is enabled: the list's content jumps to anchored y 14, moves to `First_Value`
/// over 1 s, and (`Stop_Anim`, 1 s later) to `Second_Value` over 1 s.
class ScrollHint : public engine::Controller {
 public:
  engine::ObjRef Container;
  float First_Value = 0, Second_Value = 0;  ///< anchored y, canvas units
  void OnEnable() override;
  void Stop_Anim();
};

// ---------------------------------------------------------------- page-snapping scroll view

/// On a scroll view whose content holds one child per page: lays the pages out side by side,
/// glides to the nearest page after a drag, and flips one page on a fast swipe.
class PageSnapScroll : public engine::Controller {
 public:
  int startingPage = 0;
  float fastSwipeThresholdTime = 0.3f;   ///< seconds, unscaled
  int fastSwipeThresholdDistance = 100;  ///< canvas units
  float decelerationRate = 10;
  engine::ObjRef prevButton, nextButton;     ///< optional
  std::string unselectedPage, selectedPage;  ///< optional icon pictures
  engine::ObjRef pageSelectionIcons;         ///< optional parent of one icon per page

  void Start() override;
  void Update() override;
  void OnBeginDrag(engine::Vec2 canvasPoint) override;
  void OnDrag(engine::Vec2 canvasDelta) override;
  void OnEndDrag(engine::Vec2 canvasPoint) override;

  void NextScreen();
  void PreviousScreen();
  void SetPage(int index);
  void LerpToPage(int index);
  int GetNearestPage() const;
  int currentPage() const { return _currentPage; }

 protected:
  /// The burger variant also logs a page / icon count mismatch.
  virtual bool LogsIconMismatch() const { return true; }

 private:
  void SetPagePositions();
  void InitPageSelection();
  void SetPageSelection(int index);
  engine::Vec2 ContainerPos() const;
  void SetContainerPos(engine::Vec2 p);

  int _fastSwipeThresholdMaxLimit = 0;
  engine::ObjRef _container;
  bool _horizontal = true;
  int _pageCount = 0;
  int _currentPage = 0;
  bool _lerp = false;
  engine::Vec2 _lerpTo;
  std::vector<engine::Vec2> _pagePositions;
  bool _dragging = false;
  double _timeStamp = 0;
  engine::Vec2 _startPosition;
  bool _showPageSelection = false;
  int _previousPageSelectionIndex = -1;
  std::vector<engine::ObjRef> _pageSelectionImages;
};
