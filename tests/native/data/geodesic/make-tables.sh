#!/bin/sh
# Reference values for tst_geodesic, made with GeographicLib's command-line
# tools (Debian package geographiclib-tools, 2.1.2):
#   sh make-tables.sh
# inverse.txt: lat1 lon1 lat2 lon2 azi1 azi2 s12 (degrees, metres), from GeodSolve -i
# cartesian.txt: lat lon h X Y Z (degrees, metres), from CartConvert
set -eu
cd "$(dirname "$0")"

pairs() {
cat <<'PAIRS'
59.938630 30.314130 59.938640 30.314150
59.938630 30.314130 59.947630 30.330130
0 0 0.00001 0.00001
-33.8688 151.2093 -33.8688 151.2094
55.751244 37.618423 59.938630 30.314130
59.93863 30.31413 59.93863 30.31413
10 179.9 10 -179.9
51.4778 -0.0015 -33.8688 151.2093
40.6413 -73.7781 35.5494 139.7798
-54.8019 -68.3030 78.2232 15.6267
0 0 0.5 179.5
0 0 0 179.5
0 0 0 179.2
30 0 -30 179.8
30 0 -29.9 179.9
-41.2865 174.7762 41.2865 -5.2238
-41.2865 174.7762 41.28 -5.22
10 20 -10.001 -160.0
1 0 -1 179.9999
0.01 0 -0.01 179.8
-20 -40 20.0001 139.99
89.9 0 89.9 180
90 0 -89 45
-90 0 -90 100
89 10 -89 -170
85 10 80 -170
-89.99 45 -89.99 -135
90 0 -90 0
-88 -60 -87.5 110
0 0 10 0
-10 30 60 30
PAIRS
}

pairs | while read -r lat1 lon1 lat2 lon2; do
    printf '%s %s %s %s %s\n' "$lat1" "$lon1" "$lat2" "$lon2" \
        "$(echo "$lat1 $lon1 $lat2 $lon2" | GeodSolve -i -p 9)"
done > inverse.txt

cat <<'POINTS' | while read -r lat lon h; do
59.938630 30.314130 8.35
59.938640 30.314150 9.10
55.751244 37.618423 156.42
-33.8688 151.2093 58
90 0 0
-90 180 -25.5
0 0 0
0 -90 1000
-41.2865 174.7762 12.3
41.2865 -5.2238 640
POINTS
    printf '%s %s %s %s\n' "$lat" "$lon" "$h" "$(echo "$lat $lon $h" | CartConvert -p 9)"
done > cartesian.txt
