/*
 * Makes an instance of a template that outlives scene changes; the overlay counts as open for as
 * long as `root` is set.
 */
#include "host/desktop/overlay.h"

#include "engine/resources/resources.h"
#include "engine/scene/component.h"

namespace oona {

bool Overlay::Open() {
  const SceneObject* original = Resources::Get().LoadTemplate(path);
  if (!original) return false;
  root = original->Instantiate();
  root->KeepAcrossScenes();
  return true;
}

void Overlay::Close() {
  if (root) root->Destroy();
  root = nullptr;
}

void Overlay::Raise() const {
  if (root) root->SetAsLastSibling();
}

}  // namespace oona
