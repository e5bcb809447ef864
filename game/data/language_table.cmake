# The language table (binary format, reader and writer). Its own small library so the
# table tool and its tests can use it without the rest of the game.
set(HV_LANGUAGE_TABLE_BUILD_ID "6b1e0c5a9f3d47e2a8c4b7d2e9f01a36" CACHE STRING
    "Build identifier a language table must carry to be read (32 lower-case hex digits)")
if(NOT HV_LANGUAGE_TABLE_BUILD_ID MATCHES "^[0-9a-f]+$")
  message(FATAL_ERROR "HV_LANGUAGE_TABLE_BUILD_ID must be lower-case hexadecimal: ${HV_LANGUAGE_TABLE_BUILD_ID}")
endif()
string(LENGTH "${HV_LANGUAGE_TABLE_BUILD_ID}" hv_build_id_length)
if(NOT hv_build_id_length EQUAL 32)
  message(FATAL_ERROR "HV_LANGUAGE_TABLE_BUILD_ID must have 32 digits: ${HV_LANGUAGE_TABLE_BUILD_ID}")
endif()

hv_library(hv_language_table
  SOURCES
    ${CMAKE_CURRENT_LIST_DIR}/DataReader.cpp
    ${CMAKE_CURRENT_LIST_DIR}/DataWriter.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LanguageDefine.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LanguageTable.cpp
    ${CMAKE_CURRENT_LIST_DIR}/LanguageTableFormat.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Md5Hex.cpp
    ${CMAKE_CURRENT_LIST_DIR}/Table.cpp
  PUBLIC_DEPS hv_engine_core
  PRIVATE_DEPS PkgConfig::LIBMD)
target_compile_definitions(hv_language_table PRIVATE HV_LANGUAGE_TABLE_BUILD_ID="${HV_LANGUAGE_TABLE_BUILD_ID}")
