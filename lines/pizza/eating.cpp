// Eating the pizza.
#include "lines/pizza/eating.h"

#include "lines/pizza/pizza_common.h"

using engine::GameObject;

// Turns taps on the pizza into bites: each one plays a sound, starts a particle burst and stamps a
// copy of the bite template where the pointer is. `count` drives the progress and brings up the
// Next button. The copies carry the tag "eat1", which is how Agin_Btn finds and removes them when
// eating starts over.
engine::CRef<Eating_ScriptsROvanPIzza> Eating_ScriptsROvanPIzza::ins_topping_col;

void Eating_ScriptsROvanPIzza::Start() {
  count = 0;
  // The first instance keeps the reference; later ones do not replace it.
  if (!ins_topping_col) ins_topping_col = this;
}

void Eating_ScriptsROvanPIzza::OnTouchDown() {
  if (!engine::RT().pointer().down) return;
  ++count;
  // A sound still playing is left to finish, so quick taps do not restart it.
  if (GameObject* s = eat_s.get(); s && !engine::RT().IsPlaying(s)) cooking::Play(s);
  engine::Vec3 p = engine::PointerWorld();
  StartSequence(BiteParticles({p.x, p.y, 0}));
  if (template_) {
    GameObject* bite = engine::Instantiate(template_.get(), TempParent.get());
    // The copy is activated explicitly, so the template itself may stay inactive.
    bite->SetActive(true);
    bite->SetPosition({p.x, p.y, 0});
    bite->SetLocalRotation(gameObject()->localRotation);
    bite->tag = "eat1";
    position_x = p.x;
    position_y = p.y;
    position_z = 0;
  }
  // The tenth bite raises `count` from 9 to 10, the first value to pass.
  if (count > 9) cooking::Show(Next_Btn.get());
}

engine::Sequence Eating_ScriptsROvanPIzza::BiteParticles(engine::Vec3 at) {
  co_await engine::Wait(0.0001);
  engine::RT().PlayParticles(hit.get());
  hit->SetPosition(at);
  pos_x = at.x;
  pos_y = at.y;
  pos_z = at.z;
}

void Eating_ScriptsROvanPIzza::OnContactEnd(GameObject* other) {
  // A topping disappears when it stops touching an object tagged "eat"; other tags are left alone.
  if (gameObject()->tag == "eat" && other->tag == "topping") engine::Destroy(other);
}

engine::Sequence Eating_ScriptsROvanPIzza::Agin_Btn() {
  co_await engine::Wait(0.1);
  // Reset after the short wait, so a bite made during that 0.1 second is cleared too.
  count = 0;
  for (GameObject* b : engine::RT().FindAllWithTag("eat1")) engine::Destroy(b);
  engine::tween::LocalMoveX(Next_Btn.get(), 10, 1.5f).SetEase(engine::Ease::OutBounce);
}

DINER_REGISTER(Eating_ScriptsROvanPIzza, "Eating_ScriptsROvanPIzza") {
  using M = Eating_ScriptsROvanPIzza;
  r.Field("count", &M::count)
      .Field("Next_Btn", &M::Next_Btn)
      .Field("hit", &M::hit)
      .Field("eat_s", &M::eat_s)
      .Field("template", &M::template_)
      .Field("TempParent", &M::TempParent)
      .Field("pos_x", &M::pos_x)
      .Field("pos_y", &M::pos_y)
      .Field("pos_z", &M::pos_z)
      .Field("position_x", &M::position_x)
      .Field("position_y", &M::position_y)
      .Field("position_z", &M::position_z)
      .Method("Agin_Btn", &M::Agin_Btn)
      .Static("ins_topping_col", &M::ins_topping_col);
}
