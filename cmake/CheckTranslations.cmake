# Checks that every language file holds every text the sources mark, translated:
#   cmake -DLUPDATE=... -DSOURCE_DIR=... -DWORK_DIR=... -P CheckTranslations.cmake
# Each translations/quillon_XX.ts is copied to WORK_DIR and brought up to date there with
# lupdate, as scripts/update-translations.sh does; a text the file lacks then shows up as
# unfinished, like a text nobody translated. Any unfinished entry fails the check, named
# with its language.
set(languages ar de es fr it pl ru tr)
set(sources db tableops dialogs editor transfer app)
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(failures 0)
foreach(lang IN LISTS languages)
  set(ts ${SOURCE_DIR}/translations/quillon_${lang}.ts)
  if(NOT EXISTS ${ts})
    message("quillon_${lang}.ts: missing")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  set(copy ${WORK_DIR}/quillon_${lang}.ts)
  file(COPY_FILE ${ts} ${copy})
  execute_process(
    COMMAND ${LUPDATE} -silent -locations none -no-obsolete
            -tr-function-alias QT_TRANSLATE_NOOP+=QUILLON_TR,QT_TRANSLATE_NOOP+=QUILLON_TR8
            ${sources} -ts ${copy}
    WORKING_DIRECTORY ${SOURCE_DIR}
    RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "lupdate failed on quillon_${lang}.ts")
  endif()
  file(READ ${copy} content)
  # Semicolons would split the list of matches below; they come back in the message.
  string(REPLACE ";" "@SEMICOLON@" content "${content}")
  # A message: its context's name comes before it; a finished one has no type attribute.
  string(REGEX MATCHALL "<source>[^<]*</source>[^<]*(<comment>[^<]*</comment>[^<]*)?<translation type=\"unfinished\""
         unfinished "${content}")
  foreach(entry IN LISTS unfinished)
    string(REGEX REPLACE "^<source>([^<]*)</source>.*" "\\1" text "${entry}")
    string(REPLACE "@SEMICOLON@" ";" text "${text}")
    string(REPLACE "&quot;" "\"" text "${text}")
    string(REPLACE "&apos;" "'" text "${text}")
    string(REPLACE "&lt;" "<" text "${text}")
    string(REPLACE "&gt;" ">" text "${text}")
    string(REPLACE "&amp;" "&" text "${text}")
    message("quillon_${lang}.ts: missing or unfinished: \"${text}\"")
    math(EXPR failures "${failures} + 1")
  endforeach()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} texts missing or unfinished in the language files; see above. "
                      "Run scripts/update-translations.sh, then translate the unfinished entries.")
endif()
message("Every language file holds every text, translated.")
