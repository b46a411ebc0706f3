INSERT INTO GameState (GameID, Lv) VALUES (67, 2);
INSERT INTO GameComment_Kr (GameID, Success, Hint1, Hint2) VALUES
  (67, '발톱 자국은 거짓말을 안 해요.', '고양이는 기둥만 보면 긁고 싶어져요.',
   '긁힌 기둥 아래에서부터 사다리를 거꾸로 타고 올라가, 도착한 글자를 누르세요.');
INSERT INTO GameWrong_Kr (GameID, FailID, Fail) VALUES (67, 'LadderFail', '앗, 고양이가 아니네요!' || char(10) || '가로대를 만나면 꼭 건너간답니다.');
INSERT INTO GameChallenge (GameID, BonusIQ, BestTry) VALUES (67, 2, 0);
INSERT INTO TalkQuiz_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (67, 'Imp', 'Smug', 1, '사다리 타기다! 고양이가 숨은 덤불은' || char(10) || '딱 하나. 운에 맡겨 보시지!'),
  (67, 'Oona', 'Think', 0, '글자를 누르면 출발이야.' || char(10) || '고양이가 흔적을 남기지 않았을까?');
INSERT INTO TalkClear_kr (GameID, CharID, Emotion, RightPos, Text) VALUES
  (67, 'Oona', 'Cheer', 0, '거꾸로 올라가 보면 다 보이지!'),
  (67, 'Imp', 'Angry', 1, '그새를 못 참고 기둥을 긁다니!');
