// Component readers: one per component of a scene object, found by the component's key.
// Each reader lists the keys its entry may hold and reads them in order.
#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "engine/scene_builder.h"

namespace engine {

namespace {

/// One component entry of one object, as its reader sees it.
struct ComponentIn {
  // These are references that hold for one ReadComponent call. Callbacks given to Ref or Check
  // should capture copies, not this struct.
  TemplateCompiler& b;
  const std::string& path;
  // The key as written in the scene; the collider reader tells 2D from 3D by it.
  const std::string& key;
  const Value& v;
  template <class T>
  void Field(const char* name, T& out) {
    b.Read(path, key, v, name, out);
  }
  /// A part of the entry (a clip, an event) read under its own label.
  template <class T>
  void Field(const std::string& label, const Value& part, const char* name, T& out) {
    b.Read(path, label, part, name, out);
  }
  // Also false when the entry is not an object, since find then returns end().
  bool Has(const char* name) const { return v.find(name) != v.end(); }
  // Dereferences the result of find unchecked, so call it only after Has has returned true for the
  // same name.
  const Value& At(const char* name) const { return *v.find(name); }
  void Fail(const std::string& what) { b.Fail(path, what); }
};

/// Per component: the keys its entry may hold and how it is read.
template <class T>
struct Schema;

template <>
struct Schema<Sprite> {
  // A key read below must also be listed here: ReadInto gives this list to Unknown first and drops
  // the whole entry when that returns true.
  static constexpr std::array keys{"picture", "color", "flipX",   "flipY", "order",
                                   "size",    "mask",  "enabled", "wobble"};
  static void Read(ComponentIn& in, Sprite& s) {
    in.Field("picture", s.picture);
    in.Field("color", s.color);
    in.Field("flipX", s.flipX);
    in.Field("flipY", s.flipY);
    in.Field("order", s.order);
    in.Field("size", s.size);
    in.Field("enabled", s.enabled);
    in.Field("wobble", s.wobble);
    if (in.Has("mask")) {
      // A value that is not a string becomes "", which matches none of the three words and so gets
      // the same message as a misspelled one.
      std::string m = in.At("mask").is_string() ? in.At("mask").get<std::string>() : "";
      if (m == "none")
        s.mask = MaskInteraction::None;
      else if (m == "inside")
        s.mask = MaskInteraction::VisibleInsideMask;
      else if (m == "outside")
        s.mask = MaskInteraction::VisibleOutsideMask;
      else
        in.Fail("sprite.mask: expected \"none\", \"inside\" or \"outside\"");
    }
  }
};

template <>
struct Schema<SpriteMask> {
  static constexpr std::array keys{"picture", "size", "enabled"};
  static void Read(ComponentIn& in, SpriteMask& m) {
    in.Field("picture", m.picture);
    in.Field("size", m.size);
    in.Field("enabled", m.enabled);
  }
};

/// "collider" is a 2D box, "collider3d" a 3D one.
template <>
struct Schema<Collider> {
  static constexpr std::array keys{"size", "center", "enabled"};
  static void Read(ComponentIn& in, Collider& c) {
    // The kind is set first because the starting size on the next line depends on is3D.
    c.Set3D(in.key == "collider3d");
    Vec3 size = c.is3D ? c.size : Vec3{1, 1, 0}, center = c.center;
    bool enabled = c.enabled;
    in.Field("size", size);
    in.Field("center", center);
    in.Field("enabled", enabled);
    // Collider shows its fields as const references, so the values pass through locals and
    // setters. A setter raises Collider::edits only when the value differs, so writing a default
    // back counts as no edit.
    c.SetSize(size);
    c.SetCenter(center);
    c.SetEnabled(enabled);
  }
};

template <>
struct Schema<Body> {
  static constexpr std::array keys{"gravityScale", "mass", "simulated", "kinematic", "velocity"};
  static void Read(ComponentIn& in, Body& b) {
    in.Field("gravityScale", b.gravityScale);
    in.Field("mass", b.mass);
    in.Field("simulated", b.simulated);
    in.Field("kinematic", b.kinematic);
    in.Field("velocity", b.velocity);
  }
};

template <>
struct Schema<Camera> {
  // aspect is not a key, so a camera read from a scene starts with 0, the screen's own.
  static constexpr std::array keys{"orthographicSize"};
  static void Read(ComponentIn& in, Camera& c) { in.Field("orthographicSize", c.orthographicSize); }
};

template <>
struct Schema<Canvas> {
  static constexpr std::array keys{"sortOrder"};
  static void Read(ComponentIn& in, Canvas& c) { in.Field("sortOrder", c.sortOrder); }
};

/// "anchor" sets both anchors at once.
template <>
struct Schema<UIRect> {
  static constexpr std::array keys{"pos", "size", "anchorMin", "anchorMax", "anchor", "pivot"};
  static void Read(ComponentIn& in, UIRect& r) {
    in.Field("pos", r.anchoredPosition);
    in.Field("size", r.size);
    in.Field("pivot", r.pivot);
    // Must come before anchorMin and anchorMax, so that those can override one side: anchor [0, 0]
    // with anchorMax [1, 1] stretches the rectangle over its parent.
    if (in.Has("anchor")) {
      in.Field("anchor", r.anchorMin);
      r.anchorMax = r.anchorMin;
    }
    in.Field("anchorMin", r.anchorMin);
    in.Field("anchorMax", r.anchorMax);
  }
};

template <>
struct Schema<Image> {
  static constexpr std::array keys{"picture", "color", "fill", "enabled", "raycastTarget"};
  static void Read(ComponentIn& in, Image& i) {
    in.Field("picture", i.picture);
    in.Field("color", i.color);
    in.Field("fill", i.fillAmount);
    in.Field("enabled", i.enabled);
    in.Field("raycastTarget", i.raycastTarget);
  }
};

template <>
struct Schema<Label> {
  static constexpr std::array keys{"text", "fontSize", "color", "enabled"};
  static void Read(ComponentIn& in, Label& l) {
    in.Field("text", l.text);
    in.Field("fontSize", l.fontSize);
    in.Field("color", l.color);
    in.Field("enabled", l.enabled);
  }
};

template <>
struct Schema<Button> {
  static constexpr std::array keys{"interactable", "onClick", "pressedPicture", "disabledPicture"};
  static void Read(ComponentIn& in, Button& b) {
    in.Field("interactable", b.interactable);
    in.Field("pressedPicture", b.pressedPicture);
    in.Field("disabledPicture", b.disabledPicture);
    // This return ends the reader, so fields added later belong above it or they are skipped for
    // buttons without onClick.
    if (!in.Has("onClick")) return;
    if (!in.At("onClick").is_array()) return in.Fail("button.onClick must be a list");
    // Each list item is one bound call, handed to the compiler together with the button; an empty
    // list binds nothing.
    for (const auto& binding : in.At("onClick")) in.b.Binding(in.path, b, binding);
  }
};

template <>
struct Schema<ScrollView> {
  static constexpr std::array keys{"content", "horizontal", "vertical"};
  static void Read(ComponentIn& in, ScrollView& s) {
    in.Field("horizontal", s.horizontal);
    in.Field("vertical", s.vertical);
    // The callback sets the id through the object it is given and not through s, which belongs to
    // the template node and not to a GameObject.
    if (in.Has("content"))
      in.b.Ref("scroll.content", in.At("content"),
               [](GameObject* o, size_t, ObjectId id) { o->scroll->content = id; });
  }
};

/// The message must name a method of a controller on the target (or on the object itself).
template <>
struct Schema<TouchButton> {
  static constexpr std::array keys{"normal", "pressed", "target", "message"};
  static void Read(ComponentIn& in, TouchButton& t) {
    in.Field("normal", t.normalPicture);
    in.Field("pressed", t.pressedPicture);
    in.Field("message", t.message);
    if (in.Has("target"))
      in.b.Ref("touchButton.target", in.At("target"),
               [](GameObject* o, size_t, ObjectId id) { o->touchButton->target = id; });
    std::string msg = t.message;
    // An empty result means the check passed. When Get finds no target, the object itself is
    // searched for the method.
    in.b.Check([msg](Runtime& rt, GameObject* o) -> std::string {
      GameObject* target = rt.Get(o->touchButton->target);
      return TemplateCompiler::MethodOnObject(target ? target : o, msg)
                 ? ""
                 : "touchButton: no controller has method \"" + msg + "\"";
    });
  }
};

template <>
struct Schema<AudioSource> {
  // playing and startedAt are playback state and not keys, so a new source starts out silent even
  // with playOnAwake set.
  static constexpr std::array keys{"clip", "volume", "loop", "playOnAwake", "mute"};
  static void Read(ComponentIn& in, AudioSource& a) {
    in.Field("clip", a.clip);
    in.Field("volume", a.volume);
    in.Field("loop", a.loop);
    in.Field("playOnAwake", a.playOnAwake);
    in.Field("mute", a.mute);
  }
};

/// Clips with their events (each must name a method some controller of the object has), and
/// triggers and a default clip that must name clips.
template <>
struct Schema<Animation> {
  static constexpr std::array keys{"clips", "triggers", "default", "speed", "enabled"};
  static void Read(ComponentIn& in, Animation& a) {
    in.Field("default", a.defaultClip);
    in.Field("speed", a.speed);
    // An animation that starts switched off waits at its first frame until code enables it.
    in.Field("enabled", a.enabled);
    if (in.Has("clips")) {
      // Leaving here also skips the triggers and the name checks below, which would otherwise
      // report every named clip as absent.
      if (!in.At("clips").is_array()) return in.Fail("animation.clips must be a list");
      for (const auto& c : in.At("clips")) ReadClip(in, a, c);
    }
    if (in.Has("triggers")) {
      const Value& triggers = in.At("triggers");
      if (!triggers.is_object())
        in.Fail("animation.triggers must map trigger names to clips");
      else
        for (auto t = triggers.begin(); t != triggers.end(); ++t) {
          // A bad trigger is reported and left out, and the loop goes on, so one pass can report
          // several.
          if (t.value().is_string())
            a.triggers[t.key()] = t.value().get<std::string>();
          else
            in.Fail("animation.triggers." + t.key() + ": expected a clip name");
        }
    }
    // Searches the clips ReadClip has stored, so it can be used only after they are read. A clip
    // that was turned down is not among them, and a default or trigger naming it is reported too.
    auto has = [&](const std::string& n) {
      return std::any_of(a.clips.begin(), a.clips.end(), [&](const AnimClip& c) { return c.name == n; });
    };
    // An empty default means that none was chosen, and passes.
    if (!a.defaultClip.empty() && !has(a.defaultClip))
      in.Fail("animation.default: no clip \"" + a.defaultClip + "\"");
    for (auto& [t, c] : a.triggers)
      if (!has(c)) in.Fail("animation.triggers." + t + ": no clip \"" + c + "\"");
  }

  static void ReadClip(ComponentIn& in, Animation& a, const Value& c) {
    const std::string label = "animation clip";
    // A clip that Unknown objects to is dropped whole, while the caller goes on with the next one.
    if (in.b.Unknown(in.path, label, c, {"name", "length", "loop", "events", "frames"})) return;
    AnimClip clip;
    in.Field(label, c, "name", clip.name);
    in.Field(label, c, "length", clip.length);
    in.Field(label, c, "loop", clip.loop);
    in.Field(label, c, "frames", clip.frames);
    if (c.contains("events")) {
      // The clip is stored only at the end of this method, so returning here drops it along with
      // the fields already read.
      if (!c["events"].is_array()) return in.Fail("animation clip events must be a list");
      for (const auto& e : c["events"]) {
        const std::string eventLabel = "animation event";
        // Only this event is skipped; the clip keeps its others.
        if (in.b.Unknown(in.path, eventLabel, e, {"time", "method", "arg"})) continue;
        AnimEvent ev;
        in.Field(eventLabel, e, "time", ev.time);
        in.Field(eventLabel, e, "method", ev.method);
        // The argument is kept as raw JSON of any type; without the key it stays null.
        if (e.contains("arg")) ev.arg = e["arg"];
        std::string m = ev.method;
        // The method name is captured by value, so the check does not depend on ev, which ends
        // with this loop turn. Unlike a touch button's message, the method is looked for only on
        // the animated object.
        in.b.Check([m](Runtime&, GameObject* o) -> std::string {
          return TemplateCompiler::MethodOnObject(o, m)
                     ? ""
                     : "animation event: no controller has method \"" + m + "\"";
        });
        clip.events.push_back(ev);
      }
    }
    a.clips.push_back(clip);
  }
};

template <>
struct Schema<Particles> {
  static constexpr std::array keys{"playOnAwake", "loop", "duration", "color"};
  static void Read(ComponentIn& in, Particles& p) {
    in.Field("playOnAwake", p.playOnAwake);
    in.Field("loop", p.loop);
    in.Field("duration", p.duration);
    in.Field("color", p.color);
  }
};

/// Checks the entry's keys, then gives the object a fresh component and reads it.
template <class T, std::unique_ptr<T> TemplateNode::*Member>
void ReadInto(ComponentIn& in) {
  // The keys are checked before the slot is touched, so a refused entry leaves the node's
  // component as it was.
  if (in.b.Unknown(in.path, in.key, in.v, Schema<T>::keys.data(), Schema<T>::keys.size())) return;
  auto& slot = in.b.node().*Member;
  // Reading starts from the type's defaults, and a component already in the slot is dropped.
  // "collider" and "collider3d" share one slot, so the one read last stays.
  slot = std::make_unique<T>();
  Schema<T>::Read(in, *slot);
}

struct Entry {
  std::string_view key;
  void (*read)(ComponentIn&);
};

// Built from DINER_COMPONENTS, so a component added to that list needs a Schema specialization or
// this will not compile. "collider3d" is added by hand because the list holds one key for each
// type.
const Entry kReaders[] = {
#define DINER_COMPONENT_READER(Type, member, key) {key, &ReadInto<Type, &TemplateNode::member>},
    DINER_COMPONENTS(DINER_COMPONENT_READER)
#undef DINER_COMPONENT_READER
        {"collider3d", &ReadInto<Collider, &TemplateNode::collider>},
};

}  // namespace

// The result tells only whether the key names a component: true is returned even when the reader
// turned the entry down. On false nothing has been read or reported.
bool ReadComponent(TemplateCompiler& b, const std::string& path, const std::string& key, const Value& v) {
  for (const Entry& e : kReaders)
    if (e.key == key) {
      ComponentIn in{b, path, key, v};
      e.read(in);
      return true;
    }
  return false;
}

}  // namespace engine
