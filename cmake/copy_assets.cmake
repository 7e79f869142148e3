# cmake -DFROM=folder -DTO=folder -P copy_assets.cmake
#
# Copies the assets and writes ContentManifest.json: the hash and size of each content file, and a version that
# changes when any of them does.
file(REMOVE_RECURSE ${TO}/Content)
file(COPY ${FROM}/ DESTINATION ${TO})

file(GLOB_RECURSE paths RELATIVE ${TO}/Content ${TO}/Content/*)
set(entries "")
foreach(path IN LISTS paths)
    file(SHA256 ${TO}/Content/${path} hash)
    file(SIZE ${TO}/Content/${path} size)
    list(APPEND entries "    \"${path}\": {\"hash\": \"${hash}\", \"size\": ${size}}")
endforeach()
list(JOIN entries ",\n" files)

string(SHA256 version "${files}")
string(SUBSTRING ${version} 0 12 version)
file(WRITE ${TO}/ContentManifest.json "{\n  \"version\": \"${version}\",\n  \"files\": {\n${files}\n  }\n}\n")
