# embed_file(<target-source-var> <symbol> <file>)
# Turns a file made at build time into a byte array linked into the program:
#   extern "C" const unsigned char <symbol>[]; extern "C" const unsigned char <symbol>_end[];
# The bytes are pulled in by the assembler (.incbin), so even a large picture
# pack costs no compile time.
function(embed_file out_var symbol file)
  get_filename_component(name "${file}" NAME_WE)
  set(src "${CMAKE_CURRENT_BINARY_DIR}/embed_${symbol}_${name}.cpp")
  # Read-only data, then back to where the compiler was: ELF keeps a section
  # stack, Windows' COFF objects do not.
  set(sizes "")
  if(WIN32)
    set(section ".section .rdata,\\\"dr\\\"")
    set(back ".text")
  elseif(EMSCRIPTEN)
    # WebAssembly objects: a data section of the symbol's own, and every data
    # symbol with its size.
    set(section ".section .rodata.${symbol},\\\"\\\",@")
    set(back ".text")
    set(sizes "    \".size ${symbol}, ${symbol}_end - ${symbol}\\n\"\n    \".size ${symbol}_end, 1\\n\"\n")
  else()
    set(section ".section .rodata")
    set(back ".previous")
  endif()
  file(WRITE "${src}.in"
"// Generated: embeds ${file}\n"
"asm(\"${section}\\n\"\n"
"    \".global ${symbol}\\n\"\n"
"    \".global ${symbol}_end\\n\"\n"
"    \".balign 16\\n\"\n"
"    \"${symbol}:\\n\"\n"
"    \".incbin \\\"${file}\\\"\\n\"\n"
"    \"${symbol}_end:\\n\"\n"
"    \".byte 0\\n\"\n"
"${sizes}"
"    \"${back}\\n\");\n")
  configure_file("${src}.in" "${src}" COPYONLY)
  set_source_files_properties("${src}" PROPERTIES OBJECT_DEPENDS "${file}")
  set(${out_var} "${src}" PARENT_SCOPE)
endfunction()
