set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wshadow -Wnon-virtual-dtor -Woverloaded-virtual
                    -Wno-missing-field-initializers)
# Pixels follow from floating-point results, so they must not depend on fused multiply-adds.
add_compile_options(-ffp-contract=off)

if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # These fire falsely inside the standard library's strings and vectors.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overflow
                        -Wno-stringop-overread -Wno-array-bounds)
endif()

if(VELMIRA_WERROR)
    add_compile_options(-Werror)
endif()

if(VELMIRA_SANITIZE)
    add_compile_options(-fsanitize=${VELMIRA_SANITIZE} -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_compile_definitions(_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=${VELMIRA_SANITIZE})
endif()

if(VELMIRA_FUZZ)
    set(exemptions ${PROJECT_SOURCE_DIR}/tests/fuzz/exemptions.txt)
    add_compile_options(-fsanitize=fuzzer-no-link -fsanitize-ignorelist=${exemptions}
                        -fsanitize-coverage-ignorelist=${exemptions})
endif()
