# embed_files(<target> <namespace> <symbol> FILES f1 f2 ...)
# Compiles the given files into <target> as a table of byte spans:
#   std::span<const unsigned char> <namespace>::<symbol>(std::size_t index)  (0-based, empty past the end)
#   std::size_t <namespace>::<symbol>Count()
function(embed_files target ns symbol)
  cmake_parse_arguments(EMB "" "" "FILES" ${ARGN})
  set(out "${CMAKE_CURRENT_BINARY_DIR}/embedded_${symbol}.cpp")
  add_custom_command(
    OUTPUT "${out}"
    COMMAND ${CMAKE_COMMAND} -DOUT=${out} -DNS=${ns} -DSYMBOL=${symbol} "-DFILES=${EMB_FILES}"
            -P "${CMAKE_SOURCE_DIR}/cmake/EmbedGenerate.cmake"
    DEPENDS ${EMB_FILES} "${CMAKE_SOURCE_DIR}/cmake/EmbedGenerate.cmake"
    COMMENT "Embedding ${symbol}"
    VERBATIM)
  target_sources(${target} PRIVATE "${out}")
endfunction()
