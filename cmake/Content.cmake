# The built content, where the programs look for it: ../share/oona from their own folder.

add_custom_target(content ALL
  COMMAND Python3::Interpreter -B ${PROJECT_SOURCE_DIR}/tools/assets/build_content.py ${PROJECT_BINARY_DIR}/share/oona
  COMMENT "Building the content"
  VERBATIM)
