/*
 * Turns a resource path into a sound's file, left empty when unknown; Parse has a Validator check
 * the path first.
 */
#include "engine/audio/audio_clip.h"

#include "engine/resources/resources.h"
#include "engine/resources/validator.h"

namespace oona {

AudioClip AudioClip::Find(std::string_view path) { return {Resources::Get().FindSound(path).value_or("")}; }

void Parse(AudioClip& value, const Node& node) {
  Validator(node).Sound(node.Text());
  value = AudioClip::Find(node.Text());
}

}  // namespace oona
