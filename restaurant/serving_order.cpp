// The order link. The shell owns `Selection_Ulo`, `Customer_Movement`, `Chef_Dress` and
// `RandomReplaceOrder_Controller`; the counter reads them through their registered names
// (fields, statics, methods), so it builds and runs before and after their headers land.
#include "restaurant/serving_order.h"

namespace counter {
namespace {

engine::Controller* FirstOf(const std::string& cls) {
  engine::Controller* found = nullptr;
  engine::RT().ForEach([&](engine::GameObject* o) {
    if (!found) found = o->GetByClass(cls);
  });
  return found;
}

engine::Value FieldOf(const std::string& cls, const std::string& field, engine::EncodeMode mode) {
  engine::Controller* c = FirstOf(cls);
  if (!c) return nullptr;
  const engine::FieldInfo* f = c->classInfo()->FindField(field);
  return f ? f->get(*c, mode) : engine::Value();
}

engine::Value StaticOf(const std::string& cls, const std::string& name) {
  const engine::ClassInfo* info = engine::Registry::Get().Find(cls);
  const engine::StaticInfo* s = info ? info->FindStatic(name) : nullptr;
  return s ? s->get() : engine::Value();
}

int IntOf(const engine::Value& v, int fallback) {
  return v.is_number_integer() ? v.get<int>() : fallback;
}

}  // namespace

int OrderedItem() {
  // The selection controller of the last selection visit keeps the ordered item; when its
  // scene is gone the shell keeps it readable as a static.
  engine::Value v = FieldOf("Selection_Ulo", "SelectedItem", engine::EncodeMode::Driver);
  if (!v.is_number_integer()) v = StaticOf("Selection_Ulo", "SelectedItem");
  return IntOf(v, 0);
}

int OrderCustomer() {
  return IntOf(StaticOf("Customer_Movement", "CustomerCount"), 0);
}

int PileCoins() {
  return IntOf(FieldOf("Chef_Dress", "generateCoin", engine::EncodeMode::Driver), 0);
}

std::vector<engine::ObjRef> PileButtons() {
  std::vector<engine::ObjRef> out;
  engine::Value list = FieldOf("Chef_Dress", "Dropcoin1", engine::EncodeMode::Clone);
  if (!list.is_array()) return out;
  for (const engine::Value& e : list)
    if (e.is_object() && e.contains("$id"))
      out.emplace_back(engine::ObjectId{e["$id"][0].get<uint32_t>(), e["$id"][1].get<uint32_t>()});
  return out;
}

void CheckOrderResult(engine::GameObject* bubble) {
  if (!bubble) return;
  // The bubble's own order controller, or the first one below it (the hot-dog bubble holds one
  // per kind and shows only the drawn kind).
  std::function<engine::Controller*(engine::GameObject*)> find =
      [&](engine::GameObject* o) -> engine::Controller* {
    if (engine::Controller* c = o->GetByClass("RandomReplaceOrder_Controller"); c && o->activeInHierarchy())
      return c;
    for (int i = 0; i < o->childCount(); ++i)
      if (engine::Controller* c = find(o->GetChild(i))) return c;
    return nullptr;
  };
  if (engine::Controller* c = find(bubble)) engine::CallMethod(*c, "OnClickCheckItem");
}

}  // namespace counter
