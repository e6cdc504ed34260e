# Writes the string accessors (class S) and the tests' accessor table from the English
# catalogue, which stays the one place where a key and its English text are kept.
# Run as: cmake -DCATALOGUE=<messages_en.json> -DTEMPLATE_DIR=<src/l10n>
#   -DTEST_TEMPLATE=<accessor_table.h.in> -DOUTPUT_DIR=<dir> -P GenerateMessageAccessors.cmake
cmake_minimum_required(VERSION 3.25)

foreach(required CATALOGUE TEMPLATE_DIR TEST_TEMPLATE OUTPUT_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "${required} is not set")
  endif()
endforeach()

# A C++ literal that keeps the text as it is.
function(cxx_literal text out)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  set(${out} "QStringLiteral(\"${text}\")" PARENT_SCOPE)
endfunction()

file(READ "${CATALOGUE}" catalogue)
string(JSON count LENGTH "${catalogue}")
math(EXPR last "${count} - 1")

set(declarations "")
set(definitions "")
set(cases "")
set(plural_cases zero one two few many other)
foreach(index RANGE ${last})
  string(JSON key MEMBER "${catalogue}" ${index})
  if(key MATCHES "^@")
    continue()
  endif()
  if(NOT key MATCHES "^[A-Za-z][A-Za-z0-9_]*$")
    message(FATAL_ERROR "${CATALOGUE}: key \"${key}\" is no accessor name")
  endif()
  string(JSON type TYPE "${catalogue}" "${key}")
  cxx_literal("${key}" key_literal)
  if(type STREQUAL "STRING")
    string(JSON text GET "${catalogue}" "${key}")
    cxx_literal("${text}" text_literal)
    string(APPEND declarations "    static QString ${key}();\n")
    string(APPEND definitions "\nQString S::${key}()\n{\n    return lookup(${key_literal}, ${text_literal});\n}\n")
    string(APPEND cases "    {\"${key}\", &S::${key}},\n")
  elseif(type STREQUAL "OBJECT")
    # A plural message: its texts by case, "{count}" standing for the count.
    string(JSON other ERROR_VARIABLE missing GET "${catalogue}" "${key}" other)
    if(missing)
      message(FATAL_ERROR "${CATALOGUE}: plural message \"${key}\" has no \"other\" text")
    endif()
    set(english "")
    string(JSON case_count LENGTH "${catalogue}" "${key}")
    math(EXPR case_last "${case_count} - 1")
    foreach(case_index RANGE ${case_last})
      string(JSON case MEMBER "${catalogue}" "${key}" ${case_index})
      if(NOT case IN_LIST plural_cases)
        message(FATAL_ERROR "${CATALOGUE}: plural message \"${key}\" has an unknown case \"${case}\"")
      endif()
      string(JSON text GET "${catalogue}" "${key}" "${case}")
      cxx_literal("${text}" text_literal)
      string(APPEND english "    english.${case} = ${text_literal};\n")
    endforeach()
    string(APPEND declarations "    static QString ${key}(qint64 count);\n")
    string(APPEND definitions "\nQString S::${key}(qint64 count)\n{\n"
      "    if (const auto text = MessageLookupPlatform::lookupPlural(${key_literal}, count))\n"
      "        return *text;\n"
      "    PluralCases english;\n${english}"
      "    return english.select(count, Intl::currentLocale());\n}\n")
  else()
    message(FATAL_ERROR "${CATALOGUE}: message \"${key}\" is neither a text nor plural texts")
  endif()
endforeach()

# Written only when changed, so that a catalogue edit that leaves the accessors as they
# were rebuilds nothing.
function(write_from_template template output)
  set(KESTRIO_ACCESSOR_DECLARATIONS "${declarations}")
  set(KESTRIO_ACCESSOR_DEFINITIONS "${definitions}")
  set(KESTRIO_ACCESSOR_CASES "${cases}")
  configure_file("${template}" "${output}" @ONLY)
endfunction()

write_from_template("${TEMPLATE_DIR}/s.h.in" "${OUTPUT_DIR}/l10n/s.h")
write_from_template("${TEMPLATE_DIR}/s.cpp.in" "${OUTPUT_DIR}/l10n/s.cpp")
write_from_template("${TEST_TEMPLATE}" "${OUTPUT_DIR}/intl_tests/accessor_table.h")
