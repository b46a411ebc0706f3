#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace oona {

Component::~Component() { StopRoutines(); }

void Component::SetEnabled(bool enabled) {
  isEnabled = enabled;
  CatchUp();
}

// Each callback may switch the object or the component again, so the state is read anew after it.
void Component::CatchUp() {
  if (object->IsActiveInHierarchy() && !std::exchange(hasBeenCreated, true)) Guard([this] { OnCreate(); });
  if (IsLive() == hasBeenEnabled) return;
  hasBeenEnabled = IsLive();
  if (!hasBeenEnabled) return Guard([this] { OnDisable(); });
  World::Get().Enlist(*this);
  Guard([this] { OnEnable(); });
}

RoutineHandle Component::StartRoutine(Routine routine) {
  RoutineHandle handle(std::move(routine));
  ResumeRoutine(handle);
  return handle;
}

void Component::Restart(RoutineHandle& handle, Routine routine) {
  StopRoutine(handle);
  handle = RoutineHandle(std::move(routine));
  ResumeRoutine(handle);
}

void Component::ResumeRoutine(const RoutineHandle& handle) {
  // A copy: the routine may overwrite the field that holds it before its first wait.
  const std::shared_ptr<RoutineState> state = handle.state;
  if (!state || state->isRunning || state->isOver || !object->IsActiveInHierarchy()) return;
  std::erase_if(routines, [](const RoutineHandle& other) { return !other.IsRunning(); });
  routines.push_back(handle);
  state->owner = this;
  World::Get().Routines().Run(state);
}

void Component::StopRoutine(const RoutineHandle& handle) {
  if (handle) handle.state->isRunning = false;
}

void Component::StopRoutines() {
  for (const RoutineHandle& handle : routines) StopRoutine(handle);
  routines.clear();
}

void Component::ReportFailure(const std::exception& error) const {
  Log::Error("{} on {}: {}", type->name, object->Path(), error.what());
}

}  // namespace oona
