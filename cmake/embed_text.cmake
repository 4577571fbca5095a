# cmake -DSOURCE=<text file> -DOUTPUT=<file.cpp> -DNAMESPACE=<ns> -DNAME=<variable> -P embed_text.cmake
# Writes a C++ file that defines `const char* const <ns>::<NAME>` holding the text of SOURCE, so that a
# program carries a file of the tree without reading it at run time.
file(READ ${SOURCE} text)
set(delimiter "embedded")
string(FIND "${text}" ")${delimiter}\"" clash)
if(NOT clash EQUAL -1)
  message(FATAL_ERROR "embed_text: ${SOURCE} holds the closing mark )${delimiter}\"")
endif()
set(body "// Written by the build from ${SOURCE}; do not edit.\nnamespace ${NAMESPACE} {\nextern const char* const ${NAME};\nconst char* const ${NAME} = R\"${delimiter}(${text})${delimiter}\";\n}\n")
file(WRITE ${OUTPUT} "${body}")
