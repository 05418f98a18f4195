# The game's catalogues: the .ts sources live here; lrelease compiles them and
# rcc builds them into the program, so the game, its tests and the package all
# carry the same ones. English holds only the plural forms.
set(QUILORA_LANGUAGES en de fr es pt_BR ru)
set(QUILORA_TS_DIR ${CMAKE_CURRENT_LIST_DIR})

set(_qt_bins ${QT6_INSTALL_PREFIX}/${QT6_INSTALL_BINS} /usr/lib/qt6/bin)
find_program(QUILORA_LRELEASE lrelease HINTS ${_qt_bins} REQUIRED)
find_program(QUILORA_LUPDATE lupdate HINTS ${_qt_bins} REQUIRED)

# Collects the texts the code marks: tr() in the windows, TMessages::Translate
# for composed messages. Run by hand (cmake --build build --target quilora_lupdate)
# after changing texts; the catalogue test fails until it has been.
function(quilora_catalogues target)
  set(qm_dir ${CMAKE_CURRENT_BINARY_DIR}/translations)
  set(qrc ${qm_dir}/translations.qrc)
  set(qrc_text "<RCC><qresource prefix=\"/translations\">\n")
  set(qm_files)
  set(ts_files)
  foreach(lang ${QUILORA_LANGUAGES})
    set(ts ${QUILORA_TS_DIR}/quilora_${lang}.ts)
    set(qm ${qm_dir}/quilora_${lang}.qm)
    add_custom_command(OUTPUT ${qm} COMMAND ${QUILORA_LRELEASE} -silent ${ts} -qm ${qm} DEPENDS ${ts} VERBATIM)
    list(APPEND qm_files ${qm})
    list(APPEND ts_files ${ts})
    string(APPEND qrc_text "<file>quilora_${lang}.qm</file>\n")
  endforeach()
  string(APPEND qrc_text "</qresource></RCC>\n")
  file(MAKE_DIRECTORY ${qm_dir})
  file(CONFIGURE OUTPUT ${qrc} CONTENT "${qrc_text}")
  set(cpp ${qm_dir}/qrc_translations.cpp)
  add_custom_command(OUTPUT ${cpp} COMMAND Qt6::rcc --name translations --output ${cpp} ${qrc}
                     DEPENDS ${qrc} ${qm_files} VERBATIM)
  set_source_files_properties(${cpp} PROPERTIES SKIP_AUTOGEN ON GENERATED ON)
  target_sources(${target} PRIVATE ${cpp})

  set(sources ${PROJECT_SOURCE_DIR}/app ${PROJECT_SOURCE_DIR}/common ${PROJECT_SOURCE_DIR}/storage
              ${PROJECT_SOURCE_DIR}/engine ${PROJECT_SOURCE_DIR}/imaging ${PROJECT_SOURCE_DIR}/mail
              ${PROJECT_SOURCE_DIR}/resources/desktop)
  set(options -I ${PROJECT_SOURCE_DIR} -tr-function-alias tr+=Translate -locations none -no-obsolete -silent)
  # The catalogue test runs the same collection over copies.
  set_property(GLOBAL PROPERTY QUILORA_LUPDATE_COMMAND ${QUILORA_LUPDATE} ${options} ${sources})
  set(commands)
  foreach(lang ${QUILORA_LANGUAGES})
    set(only)
    if(lang STREQUAL "en")
      set(only -pluralonly)
    endif()
    list(APPEND commands COMMAND ${QUILORA_LUPDATE} ${options} ${only} ${sources} -target-language ${lang} -ts
         ${QUILORA_TS_DIR}/quilora_${lang}.ts)
  endforeach()
  add_custom_target(quilora_lupdate ${commands} WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} VERBATIM)
endfunction()
