# Writes the JSON from which flatc makes a container that has a qmodel for platforms 1 and 2:
# cmake -DQMODEL=<input> -DJSON=<output> -P describe_container.cmake

file(READ "${QMODEL}" digits HEX)
string(REGEX REPLACE "(..)" "0x\\1," bytes "${digits}")
file(WRITE "${JSON}" "{\"entries\": [
  {\"name\": \"platform 1\", \"kind\": \"Platform1\", \"payload\": [${bytes}]},
  {\"name\": \"platform 2\", \"kind\": \"Platform2\", \"payload\": [${bytes}]}
]}
")
