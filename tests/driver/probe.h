// DriverProbe: a test-only controller for the driver's tests (see probe_support.cpp).
#pragma once

#include <string>
#include <vector>

#include "engine/engine.h"

class DriverProbe : public engine::Controller {
 public:
  int count = 0;
  float speed = 1.5f;
  std::string note = "hello";
  bool flag = false;
  engine::SceneName next;
  engine::ObjRef buddy;
  engine::CRef<DriverProbe> partner;
  std::vector<int> marks;
  engine::Vec3 where;
  int taps = 0, drags = 0, ups = 0, backs = 0;
  bool touchUsesBuddy = false;  ///< a release uses `buddy` (an engine error when it is empty)
  static int awakened;
  static std::string lastSaid;

  void Awake() override { ++awakened; }
  void Update() override;
  void OnTouchDown() override { ++taps; }
  void OnTouchDrag() override { ++drags; }
  void OnTouchUp() override;
  void Bump() { ++count; }
  void Add(int n) { count += n; }
  void Scale(float f) { speed *= f; }
  void Say(const std::string& text) { lastSaid = text; }
  void Flip(bool on) { flag = on; }
  void GoNext() { engine::LoadScene(next); }
  void OpenDoorLater();
  void ShowDoor();
  engine::Sequence CountLater();
};

/// A thin twin: inherits DriverProbe's fields and methods.
class DriverProbeTwin : public DriverProbe {};
