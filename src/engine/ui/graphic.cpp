/*
 * Registers the shared fields and checks that this graphic still holds its object's single slot,
 * which each attach overwrites.
 */
#include "engine/ui/graphic.h"

#include "engine/resources/validator.h"

namespace oona {

void Graphic::Describe(Type<Graphic>& type) {
  type.Field("color", &Graphic::color);
  type.Field("raycastTarget", &Graphic::raycastTarget);
}

void Graphic::Validate(const Validator& check) const {
  check.That(Object().ui.graphic == this, "an object shows one Image or Text; put the other on a child");
}

}  // namespace oona
