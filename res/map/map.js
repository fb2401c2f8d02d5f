// Draws a surveyed field on a Leaflet map: the walk through the recorded
// positions, its start and row ends, the numbered anomalies and the operator.
// The program hands everything over in one object (show) and then only marks
// an anomaly (select) or moves the operator (setOperator). When no tile
// arrives, the same layers stand on a plain background with a notice.
var b3dMap = (function () {
  'use strict';
  var map = null;
  var notice = null;
  var markers = {};
  var operatorMarker = null;
  var texts = {};
  var state = {tilesLoaded: 0, tileErrors: 0, walkPoints: 0, rowEnds: 0, anomalies: 0,
               selected: 0, operator: null, offline: false, facts: ''};

  // (0, 0) stands for "no fix at that moment".
  function known(p) { return p && (p[0] !== 0 || p[1] !== 0); }

  function anomalyIcon(number, selected) {
    var size = selected ? 34 : 24;
    return L.divIcon({className: 'anomaly' + (selected ? ' selected' : ''),
                      html: '<div>' + number + '</div>',
                      iconSize: [size, size], iconAnchor: [size / 2, size / 2]});
  }

  function setOffline(offline) {
    state.offline = offline;
    notice.hidden = !offline;
    document.body.classList.toggle('offline', offline);
  }

  function show(data) {
    texts = data.texts || {};
    notice = document.getElementById('notice');
    notice.textContent = texts.tilesUnavailable || '';
    // How sure the field's place is, as plain text.
    var facts = document.getElementById('facts');
    facts.textContent = data.georeference || '';
    facts.hidden = !data.georeference;
    state.facts = facts.textContent;
    map = L.map('map', {zoomSnap: 0.5});
    map.attributionControl.setPrefix('Leaflet');
    var tiles = L.tileLayer(data.tiles.url, {maxZoom: 22, maxNativeZoom: 19,
                                            attribution: data.tiles.attribution});
    tiles.on('tileload', function () { state.tilesLoaded++; setOffline(false); });
    tiles.on('tileerror', function () {
      state.tileErrors++;
      if (!state.tilesLoaded) setOffline(true);
    });
    tiles.addTo(map);
    L.control.scale({metric: true, imperial: false, maxWidth: 160}).addTo(map);

    var bounds = [];
    var walk = data.walk.filter(known);
    state.walkPoints = walk.length;
    if (walk.length > 1)
      L.polyline(walk, {color: '#1f4fd8', weight: 3, opacity: 0.8}).addTo(map);
    data.walk.forEach(function (p, i) {
      if (!known(p)) return;
      var start = i === 0;
      L.circleMarker(p, {radius: start ? 7 : 5, color: start ? '#007a1f' : '#1f4fd8',
                         fillColor: '#ffffff', fillOpacity: 1, weight: 3})
        .bindTooltip(start ? texts.start : String(texts.rowEnd).replace('%1', i))
        .addTo(map);
      if (!start) state.rowEnds++;
      bounds.push(p);
    });
    data.anomalies.forEach(function (a) {
      markers[a.number] = L.marker(a.position, {icon: anomalyIcon(a.number, false),
                                                title: a.number + (a.text ? ' \u2014 ' + a.text : '')})
        .addTo(map);
      bounds.push(a.position);
    });
    state.anomalies = data.anomalies.length;
    if (data.operator) setOperator(data.operator[0], data.operator[1]);
    if (operatorMarker) bounds.push(operatorMarker.getLatLng());
    if (bounds.length > 1) map.fitBounds(bounds, {padding: [40, 40], maxZoom: 21});
    else if (bounds.length === 1) map.setView(bounds[0], 19);
    else map.setView([0, 0], 2);
    select(data.selected || 0);
  }

  function select(number) {
    var previous = markers[state.selected];
    if (previous) previous.setIcon(anomalyIcon(state.selected, false)).setZIndexOffset(0);
    state.selected = markers[number] ? number : 0;
    var marker = markers[state.selected];
    if (!marker) return;
    marker.setIcon(anomalyIcon(number, true)).setZIndexOffset(1000);
    if (!map.getBounds().pad(-0.1).contains(marker.getLatLng())) map.panTo(marker.getLatLng());
  }

  function setOperator(latitude, longitude) {
    var p = [latitude, longitude];
    if (!operatorMarker) {
      operatorMarker = L.circleMarker(p, {radius: 9, color: '#ffffff', weight: 3,
                                          fillColor: '#0a84ff', fillOpacity: 1})
        .bindTooltip(texts.you || '', {permanent: true, direction: 'top', offset: [0, -10]})
        .addTo(map);
    } else {
      operatorMarker.setLatLng(p);
    }
    state.operator = p;
  }

  // Keeps the operator and the marked anomaly in view while walking.
  function follow() {
    var marker = markers[state.selected];
    if (!operatorMarker || !marker) return;
    map.fitBounds([operatorMarker.getLatLng(), marker.getLatLng()],
                  {padding: [60, 60], maxZoom: 20});
  }

  return {
    show: show,
    select: select,
    setOperator: function (latitude, longitude) { setOperator(latitude, longitude); follow(); },
    state: function () { return JSON.stringify(state); }
  };
})();
